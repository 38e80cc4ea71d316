#include "projectdbfunctions.h"

#include "geokit.h"
#include "geokitsetup.h"
#include "geopoint.h"
#include "geosystemsettings.h"
#include "participantinfo.h"
#include "passworddlg.h"
#include "simplecrypt.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace {

// The key of stored project and user passwords; changing it makes every stored password unreadable.
const quint64 PasswordKey = Q_UINT64_C(0x4e6f6c7550726a44);

// East values of projected systems carry the strip or zone in the millions.
const double StripFactor = 1000000.0;

bool isProjected(const GeoSystemSettings &settings)
{
    return settings.IsGK() || settings.IsUTM();
}

} // namespace

void CheckConvFile(QString &path, int format, bool encrypted)
{
    static const QStringList extensions{QStringLiteral(".tif"), QStringLiteral(".jpg"), QStringLiteral(".gif"),
                                        QStringLiteral(".bmp")};
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? path : path.left(dot) + path.mid(dot + 1);
    if (format >= 0 && format < extensions.size()) {
        path = stem + extensions.at(format);
        return;
    }
    if (format != -1)
        return;
    QString found;
    for (const QString &extension : extensions) {
        const QString candidate = stem + extension;
        if (QFile::exists(encrypted ? candidate + QStringLiteral("enc") : candidate))
            found = candidate;
    }
    if (!found.isEmpty())
        path = found;
}

bool ChangeGeoSystemEx(double &x, double &y, GeoSystemSettings &from, const GeoSystemSettings &to, bool updateFrom)
{
    PrepareGeoKit();
    if (from.IsEqual(to))
        return true;
    const double xIn = (from.skipStrip && isProjected(from)) ? x + from.strip * StripFactor : x;
    double xOut = 0;
    double yOut = 0;
    if (!coordtrans(xIn, y, nullptr, from.coordinateSystem, from.referenceSystem, &xOut, &yOut, nullptr,
                    to.coordinateSystem, to.referenceSystem, to.strip))
        return false;
    if (to.skipStrip && isProjected(to))
        xOut -= to.strip * StripFactor;
    x = xOut;
    y = yOut;
    if (updateFrom)
        from = to;
    return true;
}

bool ChangeGeoSystemEx(GeoPoint *point, const GeoSystemSettings &target)
{
    if (!point)
        return false;
    return ChangeGeoSystemEx(point->geoX, point->geoY, point->settings, target, true);
}

bool ConvertOldGeoSystem(int fromOld, int toOld, double &x, double &y)
{
    PrepareGeoKit();
    const QMap<int, PredefinedGeoSystem> &systems = PredefinedGeoSystems();
    if (!systems.contains(fromOld) || !systems.contains(toOld))
        return false;
    const PredefinedGeoSystem source = systems.value(fromOld);
    const PredefinedGeoSystem target = systems.value(toOld);
    double xOut = 0;
    double yOut = 0;
    if (!coordtrans(x, y, nullptr, source.coordinateSystem, source.referenceSystem, &xOut, &yOut, nullptr,
                    target.coordinateSystem, target.referenceSystem, target.strip))
        return false;
    x = xOut;
    y = yOut;
    return true;
}

bool ConvertEPSGToGeoSystemSettings(unsigned short code, GeoSystemSettings &settings)
{
    PrepareGeoKit();
    quint16 system = 0;
    quint16 reference = 0;
    quint16 strip = 0;
    if (code >= 31466 && code <= 31469) {
        system = GeoSystemSettings::GaussKrueger;
        reference = GeoSystemSettings::Dhdn90;
        strip = code - 31464;
    } else if (code >= 25831 && code <= 25833) {
        system = GeoSystemSettings::Utm;
        reference = GeoSystemSettings::Etrs89;
        strip = code - 25800;
    } else if (code >= 32631 && code <= 32633) {
        system = GeoSystemSettings::Utm;
        reference = GeoSystemSettings::Wgs84;
        strip = code - 32600;
    } else if (code == 4258) {
        system = GeoSystemSettings::Decimal;
        reference = GeoSystemSettings::Etrs89;
    } else if (code == 4326) {
        system = GeoSystemSettings::Decimal;
        reference = GeoSystemSettings::Wgs84;
    } else {
        return false;
    }
    settings.coordinateSystem = system;
    settings.referenceSystem = reference;
    settings.strip = strip;
    settings.skipStrip = false;
    return true;
}

QString GetCoordinateSystemName(unsigned short number)
{
    PrepareGeoKit();
    switch (number) {
    case GeoSystemSettings::GaussKrueger:
        return QCoreApplication::translate("DBManager", "Gauss-Krueger coordinates (3 degrees wide strips) [2]");
    case GeoSystemSettings::Utm:
        return QCoreApplication::translate("DBManager", "UTM coordinates (northern hemisphere) [3]");
    case GeoSystemSettings::Decimal:
        return QCoreApplication::translate("DBManager", "Geographic coordinates, decimal degrees (Greenwich) [6]");
    default:
        return QString();
    }
}

QString GetGeoReferenceSystemName(unsigned short number)
{
    PrepareGeoKit();
    switch (number) {
    case GeoSystemSettings::Dhdn90Grid:
        return QStringLiteral("DHDN90 (DE NTv2 BeTA2007 <\u00b10.5m), Rauenberg, Bessel [162]");
    case GeoSystemSettings::Etrs89Grid:
        return QStringLiteral("ETRS89 (DE NTv2 BeTA2007 <\u00b10.5m), geocentric, GRS80 [163]");
    case GeoSystemSettings::Etrs89:
        return QStringLiteral("ETRS89 [4]");
    case GeoSystemSettings::Wgs84:
        return QStringLiteral("WGS84 [10]");
    case GeoSystemSettings::Dhdn90:
        return QStringLiteral("DHDN90 [126]");
    case GeoSystemSettings::DbRef:
        return QStringLiteral("DB_REF [247]");
    default:
        return QString();
    }
}

QString EmptyPasswordMarker(const QString &projectId)
{
    return QStringLiteral("NOPASS:") + projectId;
}

bool IsEmptyPassword(const QString &projectId, const QString &password)
{
    return password == EmptyPasswordMarker(projectId);
}

void ScrambleText(QString &text)
{
    SimpleCrypt crypt(PasswordKey);
    text = crypt.encryptToString(text);
}

void UnscrambleText(QString &text)
{
    // Shorter forms cannot hold the header of a scrambled text.
    if (QByteArray::fromBase64(text.toLatin1()).size() < 3)
        return;
    SimpleCrypt crypt(PasswordKey);
    const QString plain = crypt.decryptToString(text);
    if (crypt.lastError() == SimpleCrypt::ErrorNoError)
        text = plain;
}

bool ChangePassword(QSettings *settings, QWidget *parent, const QString &current, QString &out)
{
    PasswordDlg dialog(settings, parent, current, PasswordDlg::ModeSetPassword, QString());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    out = dialog.GetPassword();
    return true;
}

bool CheckLogin(QSettings *settings, QWidget *parent, QMap<int, UsersInfo> *users, int &userId,
                const QString &proposedName)
{
    PasswordDlg dialog(settings, parent, users, proposedName);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    userId = dialog.GetUserId();
    return true;
}

bool CheckPassword(QSettings *settings, QWidget *parent, const QString &stored, const QString &projectName)
{
    PasswordDlg dialog(settings, parent, stored, PasswordDlg::ModeProjectPassword, projectName);
    return dialog.exec() == QDialog::Accepted;
}

bool GetParticipantHTML(const ParticipantInfo *participant, const QString &logoPath, QString &html)
{
    if (!participant)
        return false;
    QFile file(QStringLiteral(":/nolu_view/participant_template.html"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QPair<QString, QString>> values{{QStringLiteral("%TITLE%"), participant->Description},
                                                {QStringLiteral("%NAME1%"), participant->Name1},
                                                {QStringLiteral("%NAME2%"), participant->Name2},
                                                {QStringLiteral("%STREET%"), participant->Address.street},
                                                {QStringLiteral("%ZIP%"), participant->Address.zip},
                                                {QStringLiteral("%CITY%"), participant->Address.city},
                                                {QStringLiteral("%CONTACT%"), participant->ContactPerson},
                                                {QStringLiteral("%PHONE%"), participant->Telephone},
                                                {QStringLiteral("%FAX%"), participant->Telefax},
                                                {QStringLiteral("%EMAIL%"), participant->EMail},
                                                {QStringLiteral("%WEB%"), participant->Internet},
                                                {QStringLiteral("%LOGO%"), logoPath}};
    QString page = QString::fromUtf8(file.readAll());
    // One pass over the template, so that a value holding a placeholder name stays as it is.
    QString result;
    int position = 0;
    while (position < page.size()) {
        int next = -1;
        const QPair<QString, QString> *found = nullptr;
        for (const auto &value : values) {
            const int at = page.indexOf(value.first, position);
            if (at >= 0 && (next < 0 || at < next)) {
                next = at;
                found = &value;
            }
        }
        if (!found) {
            result += page.midRef(position);
            break;
        }
        result += page.midRef(position, next - position);
        result += found->second.toHtmlEscaped();
        position = next + found->first.size();
    }
    html = result;
    return true;
}
