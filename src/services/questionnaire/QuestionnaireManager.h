/// Fetches surveys and remembers which of them have been used.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace kormela {

class FileSystem;
class Http;
struct HttpResponse;

class QuestionnaireManager {
public:
    using Listener = std::function<void(const QJsonObject& survey)>;

    QuestionnaireManager(Http& http, FileSystem& files) : http_(http), files_(files) {}

    /// The listener hears only of a survey that has not been used. It replaces the one before, also for the requests
    /// that are under way.
    Handle get(Owner owner, const QString& url, Listener listener);

    void setIsUse(const QString& id);
    void setIsUseQuestionnaire(const QString& id) { setIsUse(id); }
    /// False when it cannot be written, or its id cannot be part of a file name.
    bool saveQuestionnaire(const QJsonObject& survey);

private:
    void onAnswer(const HttpResponse& response);
    QJsonObject readIndex() const;
    void enter(const QString& id, bool isUsed);
    bool write(const QString& name, const QJsonObject& contents);

    Http& http_;
    FileSystem& files_;
    Listener listener_;
    Lifetime lifetime_;
};

} // namespace kormela
