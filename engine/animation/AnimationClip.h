#pragma once

#include "engine/animation/WrapMode.h"
#include "engine/core/Asset.h"

namespace engine {

// An animation clip, as state: a name, a length and how it repeats. A headless engine keeps no
// curves of bones; what plays and at which weight is what the animator and the graph record.
class AnimationClip final : public Asset {
    ENGINE_OBJECT(AnimationClip, Asset)
public:
    AnimationClip() = default;
    static void DeclareFields(FieldSet<AnimationClip>& fields);

    float length() const { return _length; }
    void SetLength(float seconds);
    float FrameRate() const { return _frameRate; }
    void SetFrameRate(float fps) { _frameRate = fps; }
    WrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }
    // The clip's own loop setting.
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    // A clip of the old animation system, refused by the clip player.
    bool Legacy() const { return _legacy; }
    void SetLegacy(bool legacy) { _legacy = legacy; }

private:
    float _length = 1.f;
    float _frameRate = 60.f;
    WrapMode _wrapMode = WrapMode::Default;
    bool _loop = false;
    bool _legacy = false;
};

} // namespace engine
