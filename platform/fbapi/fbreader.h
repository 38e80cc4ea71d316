#pragma once

#include "fbapi_global.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Fb {

// Reads the rows of SELECT statements over an attachment that stays its owner's, all of them in
// one read-only transaction of the reader's own, so that they see the same committed state. The
// values are read from the engine's row buffer in place: no row is copied before it is asked for.
class FBAPI_EXPORT Reader
{
public:
    // The handle is an attached database's (Attachment::Handle or a driver's); it must outlive the reader.
    explicit Reader(unsigned int databaseHandle);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Prepares the statement and opens its rows; a statement of before is closed first.
    bool Execute(const QString &select);
    // Moves to the next row; false at the end and on an error, which LastError then tells.
    bool Next();
    // Ends the transaction; a later Execute starts a new one.
    bool Finish();

    int ColumnCount() const;
    // Columns out of range read as NULL.
    bool IsNull(int column) const;
    // Exact numbers as they stand (a scale moves the point), other numbers rounded; NULL and texts give 0.
    qint64 Integer(int column) const;
    double Double(int column) const;
    // The text of a CHAR or VARCHAR column as UTF-8, a CHAR without the blanks that pad it;
    // NULL and other types give a null string.
    QString Text(int column) const;
    // The content of a blob column; NULL gives an empty array, a blob that cannot be read too (see LastError).
    QByteArray Bytes(int column);

    QString LastError() const { return m_lastError; }

private:
    bool begin();
    void closeStatement();
    // The engine's description of a column of the open statement; null out of range.
    const void *variable(int column) const;

    unsigned int m_database = 0;
    unsigned int m_transaction = 0;
    unsigned int m_statement = 0;
    std::unique_ptr<char[]> m_descriptor;
    QByteArray m_rowBuffer;
    QString m_lastError;
};

} // namespace Fb
