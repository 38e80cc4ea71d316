#pragma once

#include "appearanceinfo.h"
#include "categoryinfo.h"
#include "nolu_view_global.h"
#include "viewenums.h"

#include <QDialog>
#include <QFont>
#include <QMap>
#include <QUuid>

class AnnProperties;

// Edits the properties of an annotation object, framed by the object's identifiers.
class NOLU_VIEW_EXPORT TextTagProperties : public QDialog
{
    Q_OBJECT
public:
    TextTagProperties(QWidget *parent, const QString &name, const AppearanceInfo &appearance, const QFont &font,
                      const QString &text, eAnnType type, const QString &secondText,
                      QMap<QString, CategoryInfo> *categories, int id, const QUuid &uid);
    ~TextTagProperties() override;

    AppearanceInfo GetAppearanceInfo() const;
    QFont GetFont() const;
    QString GetName() const;
    QString GetText() const;
    QString GetCategory() const;
    void GetPages(int &first, int &last) const;
    void SetPages(int first, int last, int minimum, int maximum, int count);
    void SetJSONMode(bool on);

private:
    AnnProperties *m_properties;
};
