/// Tells the course of a self-check run on the console and in "test_logs.txt".
#pragma once

#include <QString>

namespace kormela {
class FileSystem;
}

namespace kormela::selfcheck {

class Log {
public:
    explicit Log(FileSystem& files) : files_(files) {}

    // Each takes the full name of a check.
    void test(const QString& check);
    void skip(const QString& check);
    void onlyDevice(const QString& check);
    void errorTest(const QString& check);

    void removeFileLogs();

    // These reach the console only.
    static void finish();
    static void info(const QString& line);
    static void warning(const QString& line);
    static void error(const QString& line);

private:
    /// Answers the line.
    QString append(const QString& event, const QString& check);

    FileSystem& files_;
};

} // namespace kormela::selfcheck
