/*
 * Serves static accessors from two sources: values that change at run time live in the application
 * record of the current engine state, while version, names, platform and build kind come from the
 * current engine's settings. Nothing is stored here, so the answers follow whichever engine is
 * current. Quit only records a request and an exit code, which other code reads back through
 * IsQuitRequested and ExitCode.
 */
#include "engine/core/Application.h"

#include "engine/core/EngineState.h"

namespace engine {

namespace {
ApplicationState& A() {
    return CurrentState().application;
}
const EngineSettings& S() {
    return Engine::Current().Settings();
}
} // namespace

const std::string& Application::PersistentDataPath() {
    return A().persistentDataPath;
}
const std::string& Application::DataPath() {
    return A().dataPath;
}
const std::string& Application::Version() {
    return S().version;
}
const std::string& Application::ProductName() {
    return S().productName;
}
const std::string& Application::CompanyName() {
    return S().companyName;
}
RuntimePlatform Application::Platform() {
    return S().platform;
}
bool Application::IsMobilePlatform() {
    return S().platform == RuntimePlatform::Android || S().platform == RuntimePlatform::IPhonePlayer;
}
bool Application::IsPlaying() {
    // Needs no engine to be current: the answer is just whether TryCurrent finds one.
    return Engine::TryCurrent() != nullptr;
}
bool Application::IsFocused() {
    return A().focused;
}
bool Application::IsDebugBuild() {
    return S().developmentBuild;
}
int Application::TargetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFrameRate = fps;
}

void Application::Quit(int exitCode) {
    // The first request wins: Quit(2) followed by Quit(0) leaves the exit code at 2.
    if (A().quitRequested) return;
    A().quitRequested = true;
    A().exitCode = exitCode;
}
bool Application::IsQuitRequested() {
    return A().quitRequested;
}
int Application::ExitCode() {
    return A().exitCode;
}

void Application::OpenURL(const std::string& url) {
    // Each call is appended, so opening the same address twice leaves two entries.
    A().openedUrls.push_back(url);
    Debug::Log("Open URL: " + url);
}
const std::vector<std::string>& Application::OpenedURLs() {
    return A().openedUrls;
}

const std::string& Application::SystemCopyBuffer() {
    return A().systemCopyBuffer;
}
void Application::SetSystemCopyBuffer(std::string text) {
    A().systemCopyBuffer = std::move(text);
}

Event<const std::string&, const std::string&, LogType>& Application::LogMessageReceived() {
    return A().logMessageReceived;
}
Event<>& Application::Quitting() {
    return A().quitting;
}
Event<bool>& Application::FocusChanged() {
    return A().focusChanged;
}

} // namespace engine
