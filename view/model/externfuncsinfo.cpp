#include "externfuncsinfo.h"

bool ExternFuncsInfo::HasRecognitionFunctions() const
{
    return IsRecognitionEnabled && EditRecognitionSettings && RecognizeText && GetRecognitionSettingsPath;
}
