// One element of the XML reader: a start tag, an end tag, a run of text or a
// processing instruction, with the element path it was found under and its
// attributes in the order of their first appearance.
#pragma once

#include "framework/foundation/RefCount.h"

#include <list>
#include <map>
#include <string>

namespace Plix {

// Attribute names are compared without regard to case: "Path" and "path" are one attribute.
typedef std::map<std::string, std::string, StringLessNoCase> XMLParamMap;
typedef XMLParamMap::iterator XMLParamMapIterator;
typedef std::list<XMLParamMapIterator> XMLParamMapIteratorList;

class XMLElement {
public:
    enum {
        TYPE_NONE = 0,
        TYPE_START = 1,
        TYPE_END = 2,
        TYPE_ELEMENT = 3,     // text content
        TYPE_INSTRUCTION = 4, // processing instruction
        TYPE_COMMENT = 5
    };

    XMLElement() : mType(TYPE_NONE) {}
    // Copies rebuild the attribute order so that it points into their own map.
    XMLElement(const XMLElement& other);
    XMLElement& operator=(const XMLElement& other);

    int mType;
    std::string mSection;     // path of the open start elements, names joined by "/"
    std::string mValue;       // tag name, instruction target or text
    std::string mInstruction; // body of a processing instruction
    XMLParamMap mAttributes;
    XMLParamMapIteratorList mAttributeIteratorList; // attributes in order of first appearance

private:
    void CopyAttributeOrder(const XMLElement& other);
};

} // namespace Plix
