/*
 * Gives the token tree value semantics over raw pointers: every list owns its children, copies
 * them through the virtual Duplicate so each keeps its concrete type, and deletes them in Clear or
 * its destructor.
 */
#include "framework/foundation/DataElement.h"

namespace Plix {

DataElement* SingleDataElement::Duplicate() const
{
    return new SingleDataElement(*this);
}

ListDataElement::ListDataElement()
{
    mIsList = true;
}

ListDataElement::ListDataElement(const ListDataElement& other) : DataElement(other)
{
    mIsList = true;
    mElementVector.reserve(other.mElementVector.size());
    // Each child is duplicated, never shared, so destroying either tree leaves the other intact.
    for (const DataElement* child : other.mElementVector)
        mElementVector.push_back(child->Duplicate());
}

ListDataElement::~ListDataElement()
{
    Clear();
}

ListDataElement& ListDataElement::operator=(const ListDataElement& other)
{
    if (this == &other)
        return *this;
    // Copy first: the source may be one of our own descendants.
    ElementVector copies;
    copies.reserve(other.mElementVector.size());
    for (const DataElement* child : other.mElementVector)
        copies.push_back(child->Duplicate());
    Clear();
    mElementVector.swap(copies);
    return *this;
}

DataElement* ListDataElement::Duplicate() const
{
    return new ListDataElement(*this);
}

void ListDataElement::Clear()
{
    for (DataElement* child : mElementVector)
        delete child;
    mElementVector.clear();
}

} // namespace Plix
