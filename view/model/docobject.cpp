#include "docobject.h"

DocObject::DocObject()
    : uuid(QUuid::createUuid())
{
    rotationCentre.SetNull();
}

DocObject::~DocObject() = default;
