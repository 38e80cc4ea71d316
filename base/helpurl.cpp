#include "helpurl.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDesktopServices>
#include <QUrl>

QString MakeHelpUrl(const QString &address)
{
    const QByteArray today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    return address + QStringLiteral("?h=")
        + QString::fromLatin1(QCryptographicHash::hash(today, QCryptographicHash::Sha256).toHex());
}

void OpenHelpUrl(const QString &address)
{
    QDesktopServices::openUrl(QUrl(MakeHelpUrl(address), QUrl::TolerantMode));
}
