#pragma once
// The address a service description (WSDL 1.1) gives for one port of one service.
#include <QByteArray>
#include <QString>

// The location of the SOAP address of port in service. Throws NifError when the description is
// not well formed or names no such port.
QString wsdlPortAddress(const QByteArray& wsdl, const QString& service, const QString& port);
