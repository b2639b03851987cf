// The token tree of descriptor scripts: a statement is a list whose elements
// are single tokens (kept exactly as written) or nested lists.
#pragma once

#include <string>
#include <vector>

namespace Plix {

class DataElement {
public:
    bool mIsList;

    DataElement() : mIsList(false) {}
    virtual ~DataElement() {}

    // A new, independent copy (lists copy their children deeply).
    virtual DataElement* Duplicate() const = 0;
};

class SingleDataElement : public DataElement {
public:
    // The token text exactly as written (quotes and backslashes included).
    std::string mString;

    SingleDataElement() {}
    explicit SingleDataElement(const std::string& text) : mString(text) {}

    DataElement* Duplicate() const override;
};

typedef std::vector<DataElement*> ElementVector;

class ListDataElement : public DataElement {
public:
    // Owned children, in order.
    ElementVector mElementVector;

    ListDataElement();
    ListDataElement(const ListDataElement& other);
    ~ListDataElement() override;
    ListDataElement& operator=(const ListDataElement& other);

    DataElement* Duplicate() const override;

    // Deletes every child and empties the list.
    void Clear();
};

} // namespace Plix
