#pragma once

#include "nolu_base_global.h"

class QString;
class QWidget;

// The application's style sheet: the built-in default or one read from a file.
class NOLU_BASE_EXPORT LookAndFeelManager
{
public:
    void Initialize();
    void LoadStyleSheetFromFile(const QString &path);
    void ClearStyleSheet();
    bool StyleSheetHasBeenLoaded() const { return m_styleSheetLoaded; }

    static QString DefaultStyleSheet();

private:
    bool m_styleSheetLoaded = false;
};

// Sets the file's content as the widget's style sheet; false for a missing or empty file.
NOLU_BASE_EXPORT bool LoadStyleSheetFromFile(QWidget &widget, const QString &path);
