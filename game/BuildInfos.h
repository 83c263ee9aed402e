#pragma once

#include "engine/core/Codec.h"

#include <string>

namespace game {

// The build's version and build number, as the build writes them into "BuildInfos".
struct BuildInfos {
    std::string Version;
    std::string Number;

    static void DeclareFields(engine::FieldSet<BuildInfos>& fields) {
        fields.Add("Version", &BuildInfos::Version).Add("Number", &BuildInfos::Number);
    }
};

} // namespace game
