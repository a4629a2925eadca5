#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

struct sqlite3;

namespace qm::sandbox {

/// The sandbox's tables. Statements are literals and every value is bound. For one thread at a time.
class Database {
public:
    using Parameters = std::initializer_list<Value>;

    /// Null, with the reason in `error`, when it cannot be opened. A damaged file is set aside, which `warning` tells.
    static std::unique_ptr<Database> open(const std::string& path, std::string& error, std::string& warning);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// A list of rows, each a table by column name, without the columns that are NULL.
    Table rows(const char* sql, Parameters parameters = {});
    /// The first row; nil when there is none.
    Value row(const char* sql, Parameters parameters = {}) { return rows(sql, parameters)[1]; }
    /// The number of rows changed.
    int change(const char* sql, Parameters parameters = {});

    void begin();
    /// Keeps or undoes everything since begin(). False, with everything undone, if any statement failed.
    bool end(bool keep);

private:
    Database() = default;
    int connect(const std::string& path);

    sqlite3* _pHandle = nullptr;
    bool _bFailed = false;
};

}  // namespace qm::sandbox
