// The content loader on one file's text: a scene, an object template or a data asset. Bad
// content must end in one ContentException, never in anything else.
#include "engine/core/ContentLoader.h"
#include "engine/core/Exceptions.h"
#include "engine/core/JsonText.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "support/FuzzEngine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::ContentLoader;
    engine::Engine& engine = fuzz::FuzzEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Json root = engine::ParseJsonText(text, "Fuzz.json");
        switch (ContentLoader::KindOf(root)) {
        case ContentLoader::Kind::Scene:
            for (engine::SceneObject* object : ContentLoader::BuildScene(root, "Fuzz.json"))
                engine::Object::DestroyImmediate(object);
            break;
        case ContentLoader::Kind::Template:
        case ContentLoader::Kind::Asset:
            engine::Object::DestroyImmediate(
                ContentLoader::BuildAsset(root, "Fuzz.json", "Fuzz/Input", [](engine::Object*) {}));
            break;
        case ContentLoader::Kind::Plain:
            break;
        }
    } catch (const engine::ContentException&) {
    }
    engine.CollectDestroyed();
    return 0;
}
