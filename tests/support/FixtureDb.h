#pragma once

#include <QString>

// Writes a small database from SQL text (any number of statements).
namespace FixtureDb {

// Replaces the file at strPath by a database made from strSql. Returns an
// error text, empty on success.
QString write(const QString& strPath, const QString& strSql);

// The catalogue schema (the six tables with their columns), for fixtures that
// need a complete but otherwise small database.
QString schemaSql();

} // namespace FixtureDb
