#pragma once

#include <QString>

// Writes a small database from SQL text (any number of statements).
namespace FixtureDb {

// Replaces the file at strPath by a database made from strSql. Returns an
// error text, empty on success.
QString write(const QString& strPath, const QString& strSql);

// The catalogue schema as the catalogue itself is built from it
// (data/catalogue/00-schema.sql), for fixtures that need a complete but
// otherwise small database; empty when the file cannot be read.
QString schemaSql();

// The same tables and columns without their NOT NULL and UNIQUE constraints,
// for fixtures that hold what the catalogue builder never writes (NULLs,
// doubled keys) to show how the library reads a foreign Section.db.
QString schemaSqlWithoutConstraints();

} // namespace FixtureDb
