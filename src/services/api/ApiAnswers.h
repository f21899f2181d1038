/// What the API server answers, read from its loosely typed JSON. A field of the wrong type counts as absent.
#pragma once

#include "model/catalogue/CatalogRows.h"

#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace kormela {

struct SignInAnswer {
    static SignInAnswer fromJson(const QJsonValue& answer);

    /// The network failed.
    bool isError = false;
    /// 1 when signed in.
    std::optional<int> status;
    std::optional<QString> user_id;
    std::optional<QString> name;
    std::optional<QString> date_added;
    std::optional<QString> hash;
    /// A gift.
    std::optional<int> hints;
};

struct MarkRow {
    int id = 0;
    double mark = 0;
};

struct CommentCountRow {
    int id = 0;
    int count = 0;
};

struct CommentRecord {
    QString user_name;
    /// In Base64.
    QString comment;
};

struct InfoScanwordAnswer {
    bool isError = false;
    QJsonValue data;
};

// An answer that is no list has no entries, and an entry that makes no sense is left out.
std::vector<ProgressRow> readProgressRows(const QJsonValue& answer);
std::vector<MarkRow> readMarkRows(const QJsonValue& answer);
std::vector<CommentCountRow> readCommentCountRows(const QJsonValue& answer);
std::vector<CommentRecord> readCommentRecords(const QJsonValue& answer);

} // namespace kormela
