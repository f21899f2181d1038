/// Steps through the questions of a survey.
#pragma once

#include "base/Json.h"

#include <QString>

#include <optional>

namespace kormela {

/// Past the last question there are no texts, and the answers are undefined.
class QuestionnaireNavigator {
public:
    /// The position stays where it is.
    void load(const QJsonObject& survey)
    {
        questions_ = survey[u"questions"].toArray();
        id_ = json::toText(survey[u"id"]);
    }
    void next() { ++position_; }

    const std::optional<QString>& id() const { return id_; }
    /// From 1.
    int getCurrentIndex() const { return position_; }
    std::optional<QString> getQuestion() const { return json::toText(field(u"question")); }
    std::optional<QString> getQuestionEn() const { return json::toText(field(u"questionEn")); }
    QJsonValue getAnswers() const { return field(u"answers"); }
    QJsonValue getAnswersEn() const { return field(u"answersEn"); }

private:
    QJsonValue field(QStringView name) const { return questions_.at(position_ - 1)[name]; }

    QJsonArray questions_;
    std::optional<QString> id_;
    int position_ = 1;
};

} // namespace kormela
