/*
 * Turns the player's saved choices and a few presets into calls on the audio mixer, haptics,
 * screen and quality settings. Awake derives the HD and SD resolutions from the untouched screen
 * and applies the High preset; Start then reads the stored switches and pushes them to the mixer
 * and haptics. When remote settings become ready, the preset may drop to Eco. Each audio or haptic
 * setter stores the switch first and applies it second, so preferences and the running game agree.
 */
#include "game/Settings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalizationPackage.h"
#include "engine/render/QualitySettings.h"
#include "orvane/Extenders/SingleExtender.h"
#include "services/Analytics/CrashReportUtils.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(Settings)

namespace {

constexpr int HDMaxWidth = 1080;
constexpr int SDMinHeight = 1334;
// Decibels are logarithmic: -20 dB is a tenth of the amplitude, +10 dB about 3.2 times, and -80 dB
// a ten-thousandth, which serves here as silence.
constexpr float MasterDecibels = -10.f;
constexpr float MusicOnDecibels = -20.f;
constexpr float SFXOnDecibels = 0.f;
constexpr float PlayerLevelDecibels = 10.f;
constexpr float NPCLevelDecibels = 0.f;
constexpr float MutedDecibels = -80.f;
constexpr int HighFrameRate = 300;
constexpr int EcoFrameRate = 45;

// A key never written reads as 1, so a new player starts with the switch on; any stored value but
// 0 also counts as on.
bool Switch(const char* key) {
    return engine::Preferences::GetInt(key, 1) != 0;
}

void SetSwitch(const char* key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
}

std::string_view QualityName(Settings::GraphicsQualityType type) {
    for (const auto& [value, name] : engine::EnumNames<Settings::GraphicsQualityType>::values)
        if (value == type) return name;
    throw engine::ArgumentOutOfRangeException("value");
}

} // namespace

// The parameter is built on the first call and that one object is returned from then on, so
// references to it stay valid.
const services::RemoteConfig::ParameterBoolean& Settings::EcoModeByDefault() {
    static const services::RemoteConfig::ParameterBoolean parameter("eco_mode_by_default", false);
    return parameter;
}

void Settings::DeclareFields(engine::FieldSet<Settings>& fields) {
    fields.Add("_audioMixer", &Settings::_audioMixer);
}

bool Settings::UseMusic() const {
    return Switch(MusicSaveString);
}
void Settings::SetUseMusic(bool value) {
    SetSwitch(MusicSaveString, value);
}
bool Settings::UseSFX() const {
    return Switch(SFXSaveString);
}
void Settings::SetUseSFX(bool value) {
    SetSwitch(SFXSaveString, value);
}
bool Settings::UseHaptics() const {
    return Switch(HapticSaveString);
}
void Settings::SetUseHaptics(bool value) {
    SetSwitch(HapticSaveString, value);
}

// The cap keeps the aspect by dividing the new width by the old ratio. A 1440x3200 screen that is
// not an iPhone has ratio 0.45, so HD is 1080x2400; SD is then 1600 high and 1080 / 1.5 = 720
// wide.
std::pair<engine::Resolution, engine::Resolution>
Settings::ComputeResolutions(const engine::Resolution& screen, bool isIPhone) {
    using orvane::SingleExtender;
    engine::Resolution hd = screen;
    if (hd.width > HDMaxWidth && !isIPhone) {
        const float ratio = float(hd.width) / float(hd.height);
        hd.width = HDMaxWidth;
        hd.height = SingleExtender::ToIntSaturated(float(HDMaxWidth) / ratio);
    }
    engine::Resolution sd;
    // The floor stops SD from becoming too coarse: for 750x1334, two thirds would be 889, so 1334
    // is used and SD equals HD.
    sd.height = std::max(SingleExtender::ToIntSaturated(float(hd.height) * 2.f / 3.f), SDMinHeight);
    sd.width = SingleExtender::ToIntSaturated(float(hd.width) / (float(hd.height) / float(sd.height)));
    sd.refreshRate = hd.refreshRate;
    return {hd, sd};
}

void Settings::Awake() {
    // The screen must be read before SetGraphics below changes its resolution, or the presets
    // would be derived from an already altered size.
    const engine::Resolution screen{engine::Screen::Width(), engine::Screen::Height(),
                                    engine::Screen::CurrentResolution().refreshRate};
    std::tie(_hdResolution, _sdResolution) =
        ComputeResolutions(screen, engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer);
    _remoteConfigReadyToken = services::RemoteConfig::Ready().Subscribe([this] { OnRemoteConfigReady(); });
    _subscribedToRemoteConfig = true;
    SetGraphics(GraphicsQualityType::High);
}

void Settings::Start() {
    SetMixer("Master", MasterDecibels);
    // Passing the stored value back through the setter also writes it, so after the first start
    // the default is in the preferences explicitly.
    SetMusic(UseMusic());
    SetSFX(UseSFX());
    SetHaptic(UseHaptics());
}

void Settings::OnDestroy() {
    // The handler captures this object, so it must not stay subscribed after destruction. The flag
    // skips the call when Awake never subscribed.
    if (_subscribedToRemoteConfig) services::RemoteConfig::Ready().Unsubscribe(_remoteConfigReadyToken);
    _subscribedToRemoteConfig = false;
}

void Settings::OnRemoteConfigReady() {
    if (EcoModeByDefault().Value()) SetGraphics(GraphicsQualityType::Eco);
}

void Settings::SetGraphicsQuality(GraphicsQualityType value) {
    if (value == GraphicsQuality()) return;
    // The name lookup throws for a value outside the enum, and as it comes first, nothing has been
    // stored or announced by then.
    services::CrashReportUtils::SetMetadata(GraphicsQualityMetadataKey, std::string(QualityName(value)));
    engine::Preferences::SetInt(GraphicSaveString, static_cast<int>(value));
    _graphicsQualityChanged.Invoke(this, value);
}

void Settings::SetMusic(bool useMusic) {
    SetUseMusic(useMusic);
    SetMixer("Background", useMusic ? MusicOnDecibels : MutedDecibels);
}

void Settings::SetSFX(bool useSFX) {
    SetUseSFX(useSFX);
    SetMixer("SFX", useSFX ? SFXOnDecibels : MutedDecibels);
}

void Settings::SetHaptic(bool useHaptics) {
    SetUseHaptics(useHaptics);
    engine::Haptics::SetHapticsActive(useHaptics);
}

// The switch only picks values, and an unknown type throws there, before anything is applied.
// Listeners of the quality event run inside SetGraphicsQuality, thus before the new frame rate and
// resolution are set.
void Settings::SetGraphics(GraphicsQualityType type) {
    const engine::Resolution* resolution = nullptr;
    int frameRate = 0;
    engine::ShadowQuality shadows = engine::ShadowQuality::Disable;
    switch (type) {
    case GraphicsQualityType::High:
        resolution = &_hdResolution;
        frameRate = HighFrameRate;
        shadows = engine::ShadowQuality::HardOnly;
        break;
    case GraphicsQualityType::Normal:
        resolution = &_sdResolution;
        frameRate = HighFrameRate;
        shadows = engine::ShadowQuality::HardOnly;
        break;
    case GraphicsQualityType::Eco:
        resolution = &_sdResolution;
        frameRate = EcoFrameRate;
        shadows = engine::ShadowQuality::Disable;
        break;
    default:
        throw engine::NotImplementedException("No graphics preset for the quality " +
                                              std::to_string(static_cast<int>(type)) + ".");
    }
    SetGraphicsQuality(type);
    engine::Application::SetTargetFrameRate(frameRate);
    engine::Screen::SetResolution(resolution->width, resolution->height, true, resolution->refreshRate);
    engine::QualitySettings::SetShadows(shadows);
    engine::QualitySettings::SetVSyncCount(0);
}

void Settings::SetMixer(const char* parameter, float decibels) const {
    // Without a mixer the level is dropped, while the switch stored by the caller remains.
    if (_audioMixer) _audioMixer->SetFloat(parameter, decibels);
}

// Works on the mixer alone and leaves the stored switches as they are. That is why turning sound
// back on reads UseMusic again: a player who switched music off keeps it at -80 dB. The "SFX"
// level is not touched.
void Settings::SetChangingLevelSounds(bool useSound) {
    if (useSound) {
        SetMixer("Background", UseMusic() ? MusicOnDecibels : MutedDecibels);
        SetMixer("Player", PlayerLevelDecibels);
        SetMixer("NPC", NPCLevelDecibels);
    } else {
        SetMixer("Background", MutedDecibels);
        SetMixer("Player", MutedDecibels);
        SetMixer("NPC", MutedDecibels);
    }
}

void Settings::ChangeCurrentLanguage(const std::string& languageCode) {
    auto& package = engine::LocalizationPackage::Current();
    if (package.CurrentLanguageCode() == languageCode) return;
    // The package keeps its language for a code no source has: nothing changed then.
    if (!package.SetCurrentLanguageCode(languageCode)) return;
    _currentLanguageChanged.Invoke(this, languageCode);
}

} // namespace game
