#include "ocrcategories.h"

#include <QObject>
#include <QString>

QString OCR_CAT_100()
{
    return QObject::tr("OCR_Pelk-Relevance 100%");
}

QString OCR_CAT_0()
{
    return QObject::tr("OCR_Pelk-Relevance 0%");
}

QString OCR_CAT_VERIFY()
{
    return QObject::tr("OCR_Pelk-Relevance Verify");
}

QString OCR_CAT_DOC_DATE()
{
    return QObject::tr("Document date");
}

QString OCR_CAT_FILE_NUMBER()
{
    return QObject::tr("File number");
}

QString OCR_CAT_OBJECTOR()
{
    return QObject::tr("Objector");
}

QString OCR_CAT_CONTACT_PERSON()
{
    return QObject::tr("Contact person");
}

QString OCR_CAT_SIGNATORY_AUTHORITY()
{
    return QObject::tr("Signatory authority");
}

QString OCR_CAT_AFFECTED_PLOTS()
{
    return QObject::tr("Affected plots");
}

QString OCR_CAT_AFFECTED_ADDRESSES()
{
    return QObject::tr("Affected addresses");
}
