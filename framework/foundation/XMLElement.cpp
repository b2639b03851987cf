#include "framework/foundation/XMLElement.h"

namespace Plix {

XMLElement::XMLElement(const XMLElement& other)
    : mType(other.mType), mSection(other.mSection), mValue(other.mValue), mInstruction(other.mInstruction),
      mAttributes(other.mAttributes)
{
    CopyAttributeOrder(other);
}

XMLElement& XMLElement::operator=(const XMLElement& other)
{
    if (this == &other)
        return *this;
    mType = other.mType;
    mSection = other.mSection;
    mValue = other.mValue;
    mInstruction = other.mInstruction;
    mAttributes = other.mAttributes;
    CopyAttributeOrder(other);
    return *this;
}

// The other element's order list holds positions in its own map; a copied
// list would point into a map that may die before this one.
void XMLElement::CopyAttributeOrder(const XMLElement& other)
{
    mAttributeIteratorList.clear();
    for (const XMLParamMapIterator& it : other.mAttributeIteratorList) {
        XMLParamMapIterator mine = mAttributes.find(it->first);
        if (mine != mAttributes.end())
            mAttributeIteratorList.push_back(mine);
    }
}

} // namespace Plix
