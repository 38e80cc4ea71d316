#include "annproperties.h"

#include <QVBoxLayout>

AnnProperties::AnnProperties(QWidget *parent, const QString &name, const AppearanceInfo &appearance, bool,
                             const QFont &font, const QString &text, const QString &, eAnnType,
                             QMap<QString, CategoryInfo> *, bool)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_name(name), m_appearance(appearance), m_font(font),
      m_text(text)
{
}

void AnnProperties::GetPages(int &first, int &last) const
{
    first = m_firstPage;
    last = m_lastPage;
}

void AnnProperties::SetPages(int first, int last, int, int, int)
{
    m_firstPage = first;
    m_lastPage = last;
}

void AnnProperties::SetTopMargin(int margin)
{
    QMargins margins = m_layout->contentsMargins();
    margins.setTop(margin);
    m_layout->setContentsMargins(margins);
}
