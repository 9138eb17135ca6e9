// Builds the working database ZEV2009.mdb and the empty templates ZEV2009.001 and ZEV2009.rec from
// db/schema/*.sql (run in name order, in one transaction) and db/catalogues/*.tsv.
//
// Catalogue files: UTF-8, tab-separated, first line the column names, one row per line. An empty field
// is NULL; "\t", "\n", "\r" and "\\" stand for a tab, a line feed, a carriage return and a backslash.
// Files load in name order; a file named "NN-table.tsv" loads into "table", so the prefix can order
// parents before children.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Failure {
    std::string what;
};

void check(sqlite3* db, int rc, const std::string& context)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw Failure{context + ": " + sqlite3_errmsg(db)};
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{"cannot read " + path.string()};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> splitLine(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char n = line[++i];
            fields.back() += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string quoteIdentifier(const std::string& name)
{
    std::string q = "\"";
    for (char c : name)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string tableOf(const fs::path& file)
{
    std::string stem = file.stem().string();
    const auto dash = stem.find('-');
    if (dash != std::string::npos && dash > 0 &&
        std::all_of(stem.begin(), stem.begin() + static_cast<long>(dash),
                    [](unsigned char c) { return std::isdigit(c); }))
        stem = stem.substr(dash + 1);
    return stem;
}

void loadCatalogue(sqlite3* db, const fs::path& file)
{
    std::istringstream in(readFile(file));
    std::string line;
    if (!std::getline(in, line))
        return;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const auto columns = splitLine(line);
    std::string sql = "INSERT INTO " + quoteIdentifier(tableOf(file)) + " (";
    std::string marks;
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? "," : "") + quoteIdentifier(columns[i]);
        marks += i ? ",?" : "?";
    }
    sql += ") VALUES (" + marks + ")";
    sqlite3_stmt* stmt = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), file.filename().string());
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const auto fields = splitLine(line);
        if (fields.size() != columns.size()) {
            sqlite3_finalize(stmt);
            throw Failure{file.filename().string() + ":" + std::to_string(lineNo) + ": expected " +
                          std::to_string(columns.size()) + " fields, found " + std::to_string(fields.size())};
        }
        sqlite3_reset(stmt);
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].empty())
                sqlite3_bind_null(stmt, static_cast<int>(i + 1));
            else
                sqlite3_bind_text(stmt, static_cast<int>(i + 1), fields[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            const std::string msg = sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            throw Failure{file.filename().string() + ":" + std::to_string(lineNo) + ": " + msg};
        }
    }
    sqlite3_finalize(stmt);
}

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void build(const fs::path& dbDir, const fs::path& target)
{
    fs::remove(target);
    sqlite3* db = nullptr;
    if (sqlite3_open(target.string().c_str(), &db) != SQLITE_OK)
        throw Failure{"cannot create " + target.string()};
    try {
        char* err = nullptr;
        check(db, sqlite3_exec(db, "PRAGMA foreign_keys = OFF; BEGIN;", nullptr, nullptr, nullptr), "begin");
        for (const auto& file : filesIn(dbDir / "schema", ".sql")) {
            const std::string sql = readFile(file);
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                const std::string msg = err ? err : "?";
                sqlite3_free(err);
                throw Failure{file.filename().string() + ": " + msg};
            }
        }
        for (const auto& file : filesIn(dbDir / "catalogues", ".tsv"))
            loadCatalogue(db, file);
        check(db, sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), "commit");

        sqlite3_stmt* stmt = nullptr;
        check(db, sqlite3_prepare_v2(db, "PRAGMA foreign_key_check", -1, &stmt, nullptr), "foreign_key_check");
        std::string violations;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            violations += std::string(" ") + reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        if (!violations.empty())
            throw Failure{"catalogue rows break foreign keys in:" + violations};
        check(db, sqlite3_exec(db, "VACUUM;", nullptr, nullptr, nullptr), "vacuum");
    } catch (...) {
        sqlite3_close(db);
        fs::remove(target);
        throw;
    }
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zev_makedb DB_FOLDER PROGRAM_FOLDER\n";
        return 2;
    }
    const fs::path dbDir = argv[1];
    const fs::path out = argv[2];
    try {
        fs::create_directories(out);
        const fs::path built = out / "ZEV2009.mdb.new";
        build(dbDir, built);
        for (const char* templ : {"ZEV2009.001", "ZEV2009.rec"})
            fs::copy_file(built, out / templ, fs::copy_options::overwrite_existing);
        fs::rename(built, out / "ZEV2009.mdb");
    } catch (const Failure& f) {
        std::cerr << "zev_makedb: " << f.what << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zev_makedb: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
