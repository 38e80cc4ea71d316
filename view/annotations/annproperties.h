#pragma once

#include "appearanceinfo.h"
#include "categoryinfo.h"
#include "nolu_view_global.h"
#include "viewenums.h"

#include <QFont>
#include <QMap>
#include <QString>
#include <QWidget>

class QVBoxLayout;

// The part that edits the properties of an annotation object. Until its controls exist it hands
// back what it was given.
class NOLU_VIEW_EXPORT AnnProperties : public QWidget
{
    Q_OBJECT
public:
    AnnProperties(QWidget *parent, const QString &name, const AppearanceInfo &appearance, bool flag,
                  const QFont &font, const QString &text, const QString &secondText, eAnnType type,
                  QMap<QString, CategoryInfo> *categories, bool secondFlag);

    AppearanceInfo GetAppearance() const { return m_appearance; }
    QFont GetFont() const { return m_font; }
    QString GetName() const { return m_name; }
    QString GetText() const { return m_text; }
    QString GetCategory() const { return m_category; }
    void GetPages(int &first, int &last) const;
    void SetPages(int first, int last, int minimum, int maximum, int count);
    void SetJSONMode(bool) {}
    void SetTopMargin(int margin);

private:
    QVBoxLayout *m_layout;
    QString m_name;
    AppearanceInfo m_appearance;
    QFont m_font;
    QString m_text;
    QString m_category;
    int m_firstPage = 0;
    int m_lastPage = 0;
};
