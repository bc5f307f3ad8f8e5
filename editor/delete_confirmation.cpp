#include "delete_confirmation.h"

#include "store/table.h"

#include <QMessageBox>

namespace vocedit {

void deleteWithConfirmation(vocab::store::Table &table)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Delete record?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() == QMessageBox::Ok)
        table.remove();
}

} // namespace vocedit
