#include "checkcombobox.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStringList>

QString MakeCheckComboBoxText(QAbstractItemModel *model, bool sorted)
{
    if (!model)
        return QString();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->data(index, Qt::CheckStateRole).toBool())
            texts << model->data(index, Qt::DisplayRole).toString();
    }
    if (sorted)
        std::sort(texts.begin(), texts.end());
    return texts.join(QStringLiteral("; "));
}

void InitializeCheckComboBox(QComboBox *comboBox, QAbstractItemModel *model)
{
    comboBox->setModel(model);
    comboBox->setCurrentIndex(-1);
    comboBox->setPlaceholderText(MakeCheckComboBoxText(model, true));
    comboBox->setCurrentIndex(-1);
}

void UpdateCheckComboBoxText(QAbstractItemModel *model, QComboBox *comboBox, bool sorted)
{
    comboBox->setCurrentIndex(-1);
    comboBox->setPlaceholderText(MakeCheckComboBoxText(model, sorted));
    comboBox->setCurrentIndex(-1);
}
