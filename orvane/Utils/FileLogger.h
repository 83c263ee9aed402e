#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "orvane/Utils/Singleton.h"

#include <string>

namespace orvane {

// While enabled, copies every message of the engine's log into "/Player.log" (text entries) and
// "/Player.html" (table rows) in the persistent data folder. The files only grow; each entry
// is on disk before the next message is handled. Local times and their offset from UTC come
// from the wall clock.
class FileLogger : public Singleton<FileLogger> {
    ENGINE_OBJECT(FileLogger, orvane::Singleton<FileLogger>)
public:
    static void DeclareFields(engine::FieldSet<FileLogger>& f) {
        f.Add("_logEditorLogs", &FileLogger::_logEditorLogs);
    }

    static constexpr const char* PlayerLogsName = "/Player.log";
    static constexpr const char* EditorLogsName = "/Editor.log";
    static constexpr const char* PlayerHtmlLogsName = "/Player.html";
    static constexpr const char* EditorHtmlLogsName = "/Editor.html";

    bool UseDontDestroyOnLoad() const override { return true; }

    // Ask the platform to open the file when it exists.
    bool OpenPlayerLogs() const { return OpenLogs(PlayerLogsPath()); }
    bool OpenPlayerHtmlLogs() const { return OpenLogs(PlayerHtmlLogsPath()); }
    bool OpenEditorLogs() const { return OpenLogs(EditorLogsPath()); }
    bool OpenEditorHtmlLogs() const { return OpenLogs(EditorHtmlLogsPath()); }
    // Delete the text and the HTML file; true when at least one existed.
    bool DeletePlayerLogs() const;
    bool DeleteEditorLogs() const;

    // "Test 1" to "Test 8": two of each level, the last two as logged exceptions.
    void TestLog() const;

    bool _logEditorLogs = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsEditorLog();
    static std::string PlayerLogsPath();
    static std::string EditorLogsPath();
    static std::string PlayerHtmlLogsPath();
    static std::string EditorHtmlLogsPath();
    static std::string LogsPath() { return IsEditorLog() ? EditorLogsPath() : PlayerLogsPath(); }
    static std::string HtmlLogsPath() { return IsEditorLog() ? EditorHtmlLogsPath() : PlayerHtmlLogsPath(); }
    static bool OpenLogs(const std::string& path);
    static bool DeleteLogs(const std::string& path);

    void OnLogMessageReceived(const std::string& message, const std::string& stackTrace,
                              engine::LogType type);

    engine::EventToken _subscription = 0;
    // Set while a failed write is being reported, so that the report does not come back here.
    bool _reportingFailure = false;
};

} // namespace orvane
