/*
 * Keeps interfaces and types in two vectors, searched linearly by name. Registering an existing
 * name updates that entry in place, so each name appears once. The other setters and both lookups
 * go through registered, which throws NifError naming the kind for an unknown name. A single
 * function-local static serves as the process's registry.
 */
#include "online/soap_registry.h"

#include "platform/nif_error.h"

#include <algorithm>

namespace {

// Returns a pointer into the vector, or null. The pointer is const when the vector is, which lets
// the const lookups share this helper.
template <typename Entries> auto* find(Entries& entries, const QString& name)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

template <typename Entries>
auto& registered(Entries& entries, const QString& name, const char* kind)
{
    // References handed out stay valid only until a new registration makes the vector grow.
    auto* entry = find(entries, name);
    if (!entry)
        throw NifError(QStringLiteral("%1 %2 is not registered").arg(QLatin1String(kind), name));
    return *entry;
}

} // namespace

void SoapRegistry::registerInterface(const QString& name, const QString& namespaceUri,
                                     const QString& wsdlEncoding)
{
    // Registering an interface again replaces its namespace and encoding but keeps any SOAP action
    // and invoke options already set.
    SoapInterfaceEntry* entry = find(interfaces_, name);
    if (!entry)
        entry = &interfaces_.emplace_back();
    entry->name = name;
    entry->namespaceUri = namespaceUri;
    entry->wsdlEncoding = wsdlEncoding;
}

void SoapRegistry::registerDefaultSoapAction(const QString& interfaceName, const QString& action)
{
    registered(interfaces_, interfaceName, "Interface").defaultSoapAction = action;
}

void SoapRegistry::registerInvokeOptions(const QString& interfaceName, SoapInvokeOptions options)
{
    registered(interfaces_, interfaceName, "Interface").invokeOptions = options;
}

void SoapRegistry::registerType(const QString& name, const QString& namespaceUri,
                                const QString& xmlName)
{
    SoapTypeEntry* entry = find(types_, name);
    if (!entry)
        entry = &types_.emplace_back();
    entry->name = name;
    entry->namespaceUri = namespaceUri;
    // An empty XML name falls back to the type name: registerType("Foo", ns) gives the XML name
    // "Foo".
    entry->xmlName = xmlName.isEmpty() ? name : xmlName;
}

void SoapRegistry::registerExternalName(const QString& typeName, const QString& member,
                                        const QString& externalName)
{
    // insert replaces an earlier external name for the same member.
    registered(types_, typeName, "Type").externalNames.insert(member, externalName);
}

void SoapRegistry::markLiteralParameter(const QString& typeName)
{
    registered(types_, typeName, "Type").literalParameter = true;
}

const SoapInterfaceEntry& SoapRegistry::interfaceEntry(const QString& name) const
{
    return registered(interfaces_, name, "Interface");
}

const SoapTypeEntry& SoapRegistry::typeEntry(const QString& name) const
{
    return registered(types_, name, "Type");
}

SoapRegistry& soapRegistry()
{
    // Constructed on first use; since C++11 that first construction is thread-safe.
    static SoapRegistry registry;
    return registry;
}

QString externalName(const SoapTypeEntry& type, const QString& member)
{
    // A member without a registered name travels under its own name.
    return type.externalNames.value(member, member);
}
