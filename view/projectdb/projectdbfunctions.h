#pragma once

#include "nolu_view_global.h"

#include <QString>

#include <QMap>

class GeoPoint;
class GeoSystemSettings;
class ParticipantInfo;
class QSettings;
class QWidget;
struct UsersInfo;

// The path of the converted file that replaces a document whose conversion is switched on:
// formats 0 to 3 name ".tif", ".jpg", ".gif" or ".bmp"; -1 takes the last of them that exists.
NOLU_VIEW_EXPORT void CheckConvFile(QString &path, int format, bool encrypted);

// Converts the point's coordinates into the target system and takes its settings.
NOLU_VIEW_EXPORT bool ChangeGeoSystemEx(GeoPoint *point, const GeoSystemSettings &target);
NOLU_VIEW_EXPORT bool ChangeGeoSystemEx(double &x, double &y, GeoSystemSettings &from, const GeoSystemSettings &to,
                                        bool updateFrom = true);
// Converts between two old geo-system numbers.
NOLU_VIEW_EXPORT bool ConvertOldGeoSystem(int fromOld, int toOld, double &x, double &y);
NOLU_VIEW_EXPORT bool ConvertEPSGToGeoSystemSettings(unsigned short code, GeoSystemSettings &settings);
NOLU_VIEW_EXPORT QString GetCoordinateSystemName(unsigned short number);
NOLU_VIEW_EXPORT QString GetGeoReferenceSystemName(unsigned short number);

// A project without a password stores this marker in place of one.
NOLU_VIEW_EXPORT QString EmptyPasswordMarker(const QString &projectId);
NOLU_VIEW_EXPORT bool IsEmptyPassword(const QString &projectId, const QString &password);

// The reversible scrambling of stored passwords. It hides them from a casual look at the file; it
// does not protect them from anyone who has the file.
NOLU_VIEW_EXPORT void ScrambleText(QString &text);
// A text that is not in the scrambled form stays as it is.
NOLU_VIEW_EXPORT void UnscrambleText(QString &text);

// The password dialog in its three uses: a new project password, a user's login and the password
// of a protected project (three tries). False when the user cancels.
NOLU_VIEW_EXPORT bool ChangePassword(QSettings *settings, QWidget *parent, const QString &current, QString &out);
NOLU_VIEW_EXPORT bool CheckLogin(QSettings *settings, QWidget *parent, QMap<int, UsersInfo> *users, int &userId,
                                 const QString &proposedName);
NOLU_VIEW_EXPORT bool CheckPassword(QSettings *settings, QWidget *parent, const QString &stored,
                                    const QString &projectName);

// The participant page from the program's template; every value is escaped, as participant data
// may come from a downloaded project. False for a null participant.
NOLU_VIEW_EXPORT bool GetParticipantHTML(const ParticipantInfo *participant, const QString &logoPath, QString &html);
