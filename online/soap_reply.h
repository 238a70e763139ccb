#pragma once
// Reading the HTTP reply of a SOAP call: its status, length and media type, the envelope, the body
// and a fault in it.
#include "online/http_client.h"
#include "online/xml_tree.h"

#include <QString>

// "Service Unavailable (503) - 'address'": the message of a reply refused for its status.
QString httpStatusMessage(const HttpReply& reply, const QString& address);

// The reply object: the body's first element, whatever its name. Throws NifError for a reply that
// is not a SOAP reply, with the endpoint address in the message of a failed HTTP status, and
// SoapFaultError for a fault.
XmlElement soapReplyObject(const HttpReply& reply, const QString& endpoint);
