#pragma once
// A SOAP fault answered by a service: its message, and the fault's code, actor and detail.
#include "platform/nif_error.h"

#include <QString>

class SoapFaultError : public NifError {
public:
    SoapFaultError(const QString& message, const QString& faultCode, const QString& faultActor,
                   const QString& faultDetail)
        : NifError(message), faultCode_(faultCode), faultActor_(faultActor),
          faultDetail_(faultDetail)
    {
    }

    const QString& faultCode() const { return faultCode_; }
    const QString& faultActor() const { return faultActor_; }
    const QString& faultDetail() const { return faultDetail_; } // the detail element as XML

private:
    QString faultCode_;
    QString faultActor_;
    QString faultDetail_;
};
