/*
 * Owns one sqlite3_stmt from compilation to finalization. The constructor compiles the SQL, `Bind`
 * fills its parameters, and then either `Run` executes it or `NextRow` steps through rows whose
 * columns `Text` and `Value` read.
 */
#pragma once

#include <string>
#include <variant>

#include <sqlite3.h>

namespace engine {

/// A prepared SQLite statement. Parameters count from 1 and columns from 0. A failure shows in `Status`.
class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : m_status(sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr)) {}
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(m_statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(m_statement, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    // After a failed preparation there is no statement to step, so `m_status` keeps that error.
    bool NextRow() {
        if (m_statement) m_status = sqlite3_step(m_statement);
        return m_status == SQLITE_ROW;
    }
    /// Runs to the end, and is ready for new values.
    bool Run() {
        NextRow();
        sqlite3_reset(m_statement);
        return m_status == SQLITE_DONE;
    }
    int Status() const { return m_status; }

    std::string Text(int column) const {
        // The text is fetched before its byte count, because fetching may convert the column to
        // UTF-8 and change the count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(m_statement, column)) : std::string();
    }
    std::variant<int, float, std::string> Value(int column) const {
        switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(m_statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(m_statement, column));
            default: return Text(column);
        }
    }

private:
    // Must stay declared above `m_status`: the prepare call in that initializer stores the handle
    // here, and a later nullptr would overwrite it.
    sqlite3_stmt* m_statement = nullptr;
    int m_status;
};

} // namespace engine
