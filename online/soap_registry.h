#pragma once
// What the SOAP layer knows of the services it calls: invokable interfaces with their namespace,
// SOAP action and invoke options, and types with their XML name, namespace, external member names
// and whether they travel as literal parameters. Filled once at start-up, read afterwards.
#include <QHash>
#include <QString>
#include <vector>

enum class SoapStyle { Rpc, Document };
enum class SoapUse { Encoded, Literal };

struct SoapInvokeOptions {
    SoapStyle style = SoapStyle::Rpc;
    SoapUse use = SoapUse::Encoded;
};

struct SoapInterfaceEntry {
    QString name;
    QString namespaceUri;
    QString wsdlEncoding;
    QString defaultSoapAction;
    SoapInvokeOptions invokeOptions;
};

struct SoapTypeEntry {
    QString name; // the type's own name
    QString namespaceUri;
    QString xmlName;
    bool literalParameter = false;
    QHash<QString, QString> externalNames; // member or enumeration member -> name on the wire
};

class SoapRegistry {
public:
    void registerInterface(const QString& name, const QString& namespaceUri,
                           const QString& wsdlEncoding);
    void registerDefaultSoapAction(const QString& interfaceName, const QString& action);
    void registerInvokeOptions(const QString& interfaceName, SoapInvokeOptions options);

    // The XML name defaults to the type's name.
    void registerType(const QString& name, const QString& namespaceUri,
                      const QString& xmlName = QString());
    void registerExternalName(const QString& typeName, const QString& member,
                              const QString& externalName);
    void markLiteralParameter(const QString& typeName);

    // Throw NifError for a name that was never registered.
    const SoapInterfaceEntry& interfaceEntry(const QString& name) const;
    const SoapTypeEntry& typeEntry(const QString& name) const;

    // In registration order.
    const std::vector<SoapInterfaceEntry>& interfaces() const { return interfaces_; }
    const std::vector<SoapTypeEntry>& types() const { return types_; }

private:
    std::vector<SoapInterfaceEntry> interfaces_;
    std::vector<SoapTypeEntry> types_;
};

// The process's registry.
SoapRegistry& soapRegistry();

// The name a member travels under: its registered external name, or its own.
QString externalName(const SoapTypeEntry& type, const QString& member);
