#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/BuildInfos.h"

#include <filesystem>
#include <string>

namespace engine {
class Label;
}

namespace game {

// The build information read once from the text resource "BuildInfos", and the label that
// shows "v" + the full version in debug builds.
class VersionInfos : public engine::Behaviour {
    ENGINE_OBJECT(VersionInfos, engine::Behaviour)
public:
    static constexpr const char* FileName = "BuildInfos";

    VersionInfos() = default;
    static void DeclareFields(engine::FieldSet<VersionInfos>& fields);

    // A resource that is missing or malformed is logged once and reads as no version and the
    // number "?".
    static const game::BuildInfos& BuildInfos();
    static std::string Version();
    // Version + "." + number (".?" after a failed read).
    static std::string FullVersion();
    static std::filesystem::path FileFullPath();

protected:
    void Start() override;

private:
    engine::Ref<engine::Label> _text;
};

} // namespace game
