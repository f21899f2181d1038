/*
 * Fetches a survey and passes it to the listener unless the index marks it as used. The index is
 * one JSON file that maps survey ids to a flag: `onAnswer` enters a new id as false, and
 * `setIsUse` sets it to true. Each change reads the file anew and writes it back whole.
 */
#include "services/questionnaire/QuestionnaireManager.h"

#include "base/Json.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"

namespace kormela {
namespace {

const File FOLDER{u"questionnaire"_qs};
const QString INDEX_NAME = u"index"_qs;

} // namespace

Handle QuestionnaireManager::get(Owner owner, const QString& url, Listener listener)
{
    listener_ = guarded(std::move(owner), std::move(listener));
    Handle request = http_.request(lifetime_, {.url = url}, [this](const HttpResponse& answer) { onAnswer(answer); });
    files_.createFolder(FOLDER);
    return request;
}

void QuestionnaireManager::setIsUse(const QString& id)
{
    enter(id, true);
}

bool QuestionnaireManager::saveQuestionnaire(const QJsonObject& survey)
{
    const auto id = json::toText(survey[u"id"]);
    // The prefix keeps surveys apart from the index file: even a survey with the id "index" goes
    // to `is_useindex`.
    return id && write(u"is_use"_qs + *id, survey);
}

void QuestionnaireManager::onAnswer(const HttpResponse& response)
{
    const QJsonObject survey = json::decode(response.body).toObject();
    const auto id = json::toText(survey[u"id"]);
    if (!response.isOk() || !id)
        return;

    // This copy is taken before `enter`, so a new id is missing from it. Its flag then reads as
    // undefined, which `toBool` turns into false, and the listener is called.
    const QJsonObject index = readIndex();
    if (!index.contains(*id))
        enter(*id, false);
    // A copy, because the listener may ask for the next survey.
    if (const Listener listener = listener_; !index[*id].toBool())
        listener(survey);
}

QJsonObject QuestionnaireManager::readIndex() const
{
    return json::decode(files_.readFile(FOLDER / INDEX_NAME)).toObject();
}

void QuestionnaireManager::enter(const QString& id, bool isUsed)
{
    QJsonObject index = readIndex();
    index[id] = isUsed;
    write(INDEX_NAME, index);
}

bool QuestionnaireManager::write(const QString& name, const QJsonObject& contents)
{
    files_.createFolder(FOLDER);
    // The name may contain an id taken from a survey, so it is tested before it becomes part of a
    // path.
    return FileSystem::isPlainName(name) && files_.saveToFile(FOLDER / name, json::encode(contents));
}

} // namespace kormela
