/// The tables of "server.db".
#pragma once

namespace kormela::server {

inline constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, name TEXT, registration_type TEXT, date_added TEXT DEFAULT CURRENT_TIMESTAMP,
        settings TEXT, transactions_count INTEGER DEFAULT 0);
    -- The network is "gpgs", "vk", "facebook" or "email"; the id of the last is the digest of its sign-in hash.
    CREATE TABLE IF NOT EXISTS identities (
        network TEXT, external_id TEXT, user_id INTEGER, PRIMARY KEY (network, external_id));
    -- One for each sign-in, so that the devices of an account do not lock each other out.
    CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, user_id INTEGER);
    CREATE TABLE IF NOT EXISTS password_recoveries (email TEXT);

    CREATE TABLE IF NOT EXISTS progress (
        user_id INTEGER, scanword_id INTEGER, words_ids TEXT, solving_start TEXT, solving_time TEXT,
        percent INTEGER, status INTEGER, PRIMARY KEY (user_id, scanword_id));
    CREATE TABLE IF NOT EXISTS times (
        user_id INTEGER, scanword_id INTEGER, solving_time INTEGER, solving_start INTEGER);
    CREATE TABLE IF NOT EXISTS hint_log (
        user_id INTEGER, unique_id TEXT, type TEXT, value TEXT, time INTEGER, device_id TEXT,
        UNIQUE (user_id, unique_id));

    CREATE TABLE IF NOT EXISTS marks (
        user_id INTEGER, scanword_id INTEGER, mark INTEGER, PRIMARY KEY (scanword_id, user_id));
    CREATE TABLE IF NOT EXISTS comments (id INTEGER PRIMARY KEY, user_id INTEGER, scanword_id INTEGER, comment TEXT);
    CREATE TABLE IF NOT EXISTS karma (
        user_id INTEGER, comment_id INTEGER, karma INTEGER, PRIMARY KEY (comment_id, user_id));
    CREATE TABLE IF NOT EXISTS user_questions (
        user_id INTEGER, scanword_id INTEGER, worst_question TEXT, best_question TEXT, user_question TEXT);

    CREATE TABLE IF NOT EXISTS crashes (id INTEGER PRIMARY KEY, report TEXT);
)";

} // namespace kormela::server
