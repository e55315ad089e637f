// Builds Section.db from the catalogue's text sources, in the order given:
//   tessaly-dbbuild OUTPUT.db SOURCE...
// A .sql source is executed as it stands. A .csv source fills the table named
// by its file name (created when missing): lines starting with '#' are notes,
// the first other line names the columns, every further line is one row, kept
// in file order. SUBTYPEID is stored as an integer, every other value as the
// text written in the file, so printed values such as "30.00" stay as printed.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool endsWith(const std::string& s, const std::string& suffix)
{
    // The length test comes first because the unsigned subtraction would wrap for a shorter
    // string. The comparison is case-sensitive.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string baseName(const std::string& path)
{
    // Only '/' separates directories, and only the last extension goes: "csv/a.b.csv" gives "a.b".
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool readFile(const std::string& path, std::string& text)
{
    // Binary mode keeps line endings as they are in the file; parseRecord deals with CR and LF
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::string quoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        // An embedded quote is doubled, as SQL requires: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// One CSV record (RFC 4180 quoting) starting at pos; advances pos past it.
bool parseRecord(const std::string& text, size_t& pos, std::vector<std::string>& fields, std::string& error)
{
    fields.clear();
    std::string field;
    bool inQuotes = false;
    bool wasQuoted = false;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (inQuotes) {
            if (c == '"') {
                // Inside quotes, a doubled quote stands for one quote character; a single one
                // closes the quoted part. Commas and line breaks in between belong to the field.
                if (pos < text.size() && text[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasQuoted) {
            // A quote opens a quoted field only at its start; elsewhere it is an ordinary
            // character, as in 5"x. wasQuoted stops a quote after an empty quoted part from
            // opening another.
            inQuotes = wasQuoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
            wasQuoted = false;
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end, so the next record does not begin with a stray LF.
            if (c == '\r' && pos < text.size() && text[pos] == '\n')
                ++pos;
            fields.push_back(field);
            return true;
        } else {
            field += c;
        }
    }
    if (inQuotes) {
        error = "unterminated quoted field";
        return false;
    }
    // The last record may end with the text instead of a line break. At least one field is pushed
    // on success, which importCsv relies on.
    fields.push_back(field);
    return true;
}

bool execSql(sqlite3* db, const std::string& sql, const std::string& where)
{
    char* message = nullptr;
    // Runs the statements in the string in turn and stops at the first error. SQLite allocates the
    // message, so it is released with sqlite3_free.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", where.c_str(), message ? message : "error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool importCsv(sqlite3* db, const std::string& path, const std::string& text)
{
    const std::string table = baseName(path);
    size_t pos = 0;
    int line = 0;
    std::vector<std::string> header;
    std::vector<std::string> fields;
    std::string error;
    sqlite3_stmt* insert = nullptr;
    bool ok = true;
    while (ok && pos < text.size()) {
        // Taken before parsing, since a quoted field can span lines: messages then name the line
        // where the record starts.
        line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
        // Tested only between records, so a '#' inside a quoted field is data. A row whose first
        // value starts with '#' needs that value quoted.
        if (text[pos] == '#' || text[pos] == '\n' || text[pos] == '\r') {
            const size_t end = text.find('\n', pos);
            pos = end == std::string::npos ? text.size() : end + 1;
            continue;
        }
        if (!parseRecord(text, pos, fields, error)) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, error.c_str());
            ok = false;
            break;
        }
        // An empty header means the column line is still to come. The early returns in this block
        // leave no prepared statement behind.
        if (header.empty()) {
            header = fields;
            std::string create = "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table) + " (";
            std::string insertSql = "INSERT INTO " + quoteIdentifier(table) + " (";
            std::string placeholders;
            for (size_t i = 0; i < header.size(); ++i) {
                if (header[i].empty()) {
                    std::fprintf(stderr, "%s: empty column name\n", path.c_str());
                    return false;
                }
                const std::string sep = i ? ", " : "";
                // A table that an earlier source created keeps its own column types. The insert
                // names its columns, so their order in the file need not match the table's.
                create += sep + quoteIdentifier(header[i]) + (header[i] == "SUBTYPEID" ? " INTEGER" : " TEXT");
                insertSql += sep + quoteIdentifier(header[i]);
                placeholders += sep + "?";
            }
            create += ")";
            insertSql += ") VALUES (" + placeholders + ")";
            if (!execSql(db, create, path))
                return false;
            if (sqlite3_prepare_v2(db, insertSql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(), sqlite3_errmsg(db));
                return false;
            }
            continue;
        }
        if (fields.size() != header.size()) {
            std::fprintf(
                stderr, "%s:%d: %zu fields, the header names %zu\n", path.c_str(), line, fields.size(), header.size());
            ok = false;
            break;
        }
        // A stepped statement must be reset before new values can be bound. Old bindings survive
        // the reset, but every column is bound again for each row.
        sqlite3_reset(insert);
        for (size_t i = 0; i < fields.size(); ++i) {
            const int column = static_cast<int>(i) + 1;
            if (header[i] == "SUBTYPEID") {
                char* end = nullptr;
                const long long value = std::strtoll(fields[i].c_str(), &end, 10);
                // *end catches trailing characters, as in "12a". The empty string needs its own
                // test, because there *end is already the terminator.
                if (fields[i].empty() || *end) {
                    std::fprintf(
                        stderr, "%s:%d: SUBTYPEID '%s' is not an integer\n", path.c_str(), line, fields[i].c_str());
                    ok = false;
                    break;
                }
                sqlite3_bind_int64(insert, column, value);
            } else {
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so the statement does not depend
                // on fields, which the next record overwrites.
                sqlite3_bind_text(
                    insert, column, fields[i].c_str(), static_cast<int>(fields[i].size()), SQLITE_TRANSIENT);
            }
        }
        // ok is false here when a SUBTYPEID was refused, and the half-bound row is then not
        // inserted.
        if (ok && sqlite3_step(insert) != SQLITE_DONE) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, sqlite3_errmsg(db));
            ok = false;
        }
    }
    // A file with nothing but notes and blank lines counts as an error.
    if (ok && header.empty()) {
        std::fprintf(stderr, "%s: no header line\n", path.c_str());
        ok = false;
    }
    // Must happen before main closes the database, as sqlite3_close refuses while a statement is
    // open. A null statement is accepted.
    sqlite3_finalize(insert);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.db SOURCE.sql|SOURCE.csv...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string partial = output + ".partial";
    // A partial file left by an earlier run would otherwise be opened and added to.
    std::remove(partial.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(partial.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", partial.c_str(), sqlite3_errmsg(db));
        return 1;
    }
    // One transaction spans all sources, so a .sql source must not contain its own BEGIN or
    // COMMIT. Tables a .csv relies on have to come from a source named before it.
    bool ok = execSql(db, "BEGIN", partial);
    for (int i = 2; ok && i < argc; ++i) {
        const std::string path = argv[i];
        std::string text;
        if (!readFile(path, text)) {
            std::fprintf(stderr, "%s: cannot read\n", path.c_str());
            ok = false;
        } else if (endsWith(path, ".sql")) {
            ok = execSql(db, text, path);
        } else if (endsWith(path, ".csv")) {
            ok = importCsv(db, path, text);
        } else {
            std::fprintf(stderr, "%s: neither .sql nor .csv\n", path.c_str());
            ok = false;
        }
    }
    // Has to come before the close, which would roll an open transaction back.
    ok = ok && execSql(db, "COMMIT", partial);
    sqlite3_close(db);
    if (!ok) {
        std::remove(partial.c_str());
        return 1;
    }
    // Replace the old file only once the new one is complete.
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        // The finished partial file stays on disk in this case.
        std::perror(output.c_str());
        return 1;
    }
    return 0;
}
