#include "printhelper.h"

#include "docviewbase.h"

PrintHelper::PrintHelper(DocViewBase *view) : QThread(view)
{
}

bool PrintHelper::PrepareJob(const RectF &)
{
    return false;
}

void PrintHelper::StartPrinting()
{
}
