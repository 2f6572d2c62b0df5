// Linked table data: values and text of cell contents, their fields, formulas and block contents.
#include "DbTableDataPending.h"
#include "OdDbDatabase.h"
#include "OdDbLinkedTableData.h"
#include "OdDbLinkedTableDataImpl.h"
#include "OdError.h"
#include "OdFieldValue.h"

namespace
{
enum
{
  kContentLocks = 1 | 2,
  kOptionEvaluate = 2,
  kOptionPlainText = 8,
  kCycle = 3,
  kBlockScaleOverride = 0x8
};

const wchar_t kExpressionPrefix[] = L"\\AcExpr ";

const OdTableCellData* readCell(const OdDbLinkedTableData* pTable, OdInt32 row, OdInt32 column)
{
  return OdDbLinkedTableDataImpl::getImpl(pTable)->cell(row, column);
}

const OdTableCellContentData* readContent(const OdDbLinkedTableData* pTable, OdInt32 row,
                                          OdInt32 column, OdInt32 content)
{
  const OdTableCellData* pCell = readCell(pTable, row, column);
  if (!pCell || content < 0 || content >= OdInt32(pCell->contents.length())) return nullptr;
  return &pCell->contents[OdUInt32(content)];
}

// The cell of a changing operation: eInvalidInput when missing,
// eIsWriteProtected when its content is locked.
OdTableCellData& editableCell(OdDbLinkedTableData* pTable, OdInt32 row, OdInt32 column)
{
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(pTable)->cell(row, column);
  if (!pCell) throw OdError(eInvalidInput);
  if (pCell->state & kContentLocks) throw OdError(eIsWriteProtected);
  return *pCell;
}

OdTableCellContentData& contentAt(OdTableCellData& cell, OdInt32 content,
                                  OdResult error = eInvalidInput)
{
  if (content < 0 || content >= OdInt32(cell.contents.length())) throw OdError(error);
  return cell.contents[OdUInt32(content)];
}

bool namesField(const OdTableCellContentData& content)
{
  return content.contentType == kTableContentField && !content.objectId.isNull();
}

void replaceCommas(OdValue& value)
{
  OdString text;
  if (!value.getString(text) || text.find(L',') < 0) return;
  text.replace(L',', L'.');
  value.setString(text);
}
}  // namespace

// ---- Values ----

OdValue OdDbLinkedTableData::value(OdInt32 row, OdInt32 column) const
{
  assertOpenForRead();
  const OdTableCellContentData* pContent = readContent(this, row, column, 0);
  if (!pContent) return OdValue();
  if (namesField(*pContent))
  {
    OdDbFieldPtr pField = pContent->objectId.openObjectOrThrow(kOpenForRead);
    OdFieldValue fieldValue;
    if (oddbTableFieldValue(pField, fieldValue) && fieldValue.isValid()) return OdValue(fieldValue);
  }
  return OdValue(pContent->value);
}

OdValue OdDbLinkedTableData::value(OdInt32 row, OdInt32 column, OdInt32 content,
                                   OdInt32 options) const
{
  assertOpenForRead();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  OdTableCellData* pCell = pImpl->cell(row, column);
  OdValue result;
  if (!pCell || content < 0 || content >= OdInt32(pCell->contents.length())) return result;
  const OdTableCellContentData contentData = pCell->contents[OdUInt32(content)];
  result = contentData.value;
  if (namesField(contentData))
  {
    OdDbFieldPtr pField = contentData.objectId.openObjectOrThrow(kOpenForRead);
    bool childTaken = false;
    if (options & kOptionEvaluate)
    {
      if (pCell->evaluationState == kCycle)
      {
        pCell->evaluationState = 0;
        throw OdError(eInvalidInput);
      }
      const OdDbObjectId fieldId = contentData.objectId;
      if (pImpl->fieldEvaluationStack.contains(fieldId))
      {
        pCell->evaluationState = kCycle;
        throw OdError(eInvalidInput);
      }
      pImpl->fieldEvaluationStack.append(fieldId);
      oddbTableEvaluateField(database(), fieldId);
      pImpl->fieldEvaluationStack.remove(fieldId);
      // The evaluation may have reached this cell again through other rows.
      pCell = pImpl->cell(row, column);
      if (!pCell) throw OdError(eInvalidInput);
      if (pCell->evaluationState == kCycle) throw OdError(eInvalidInput);
      pCell->evaluationState = 0;
      const OdDbObjectIdArray children = pField->childIds();
      if (!children.isEmpty() && !children[0].isNull())
      {
        OdDbFieldPtr pChild = children[0].openObjectOrThrow(kOpenForRead);
        const OdString childCode = oddbTableFieldCode(pChild, 4096);
        OdFieldValue childValue;
        oddbTableFieldValue(pChild, childValue);
        const OdInt32 type = childValue.dataType();
        if ((type == OdValue::kTypeInteger || type == OdValue::kTypeReal ||
             childCode.find(kExpressionPrefix) == 0) &&
            childValue.isValid())
        {
          result = childValue;
          childTaken = true;
        }
      }
    }
    OdFieldValue fieldValue;
    if (oddbTableFieldValue(pField, fieldValue) && !childTaken && fieldValue.isValid())
      result = fieldValue;
  }
  OdString text;
  if ((options & kOptionPlainText) && result.getString(text) &&
      (text.find(L'\\') >= 0 || text.find(L'{') >= 0))
    result.setString(oddbTablePlainText(text, database()));
  if (options & kOptionEvaluate) replaceCommas(result);
  return result;
}

void OdDbLinkedTableData::setValue(OdInt32 row, OdInt32 column, const OdValue& value)
{
  setValue(row, column, 0, value);
}

void OdDbLinkedTableData::setValue(OdInt32 row, OdInt32 column, OdInt32 content,
                                   const OdValue& value)
{
  assertWriteEnabled();
  OdTableCellData& cell = editableCell(this, row, column);
  if (cell.contents.isEmpty())
  {
    cell.contents.append(OdTableCellContentData());
    content = 0;
  }
  OdTableCellContentData& data = contentAt(cell, content);
  data.value = value;
  if (!namesField(data)) data.contentType = kTableContentValue;
}

void OdDbLinkedTableData::setValue(OdInt32 row, OdInt32 column, OdInt32 content,
                                   const OdValue& value, OdInt32)
{
  assertWriteEnabled();
  setValue(row, column, content, value);
}

// ---- Text ----

OdString OdDbLinkedTableData::text(OdInt32 row, OdInt32 column) const
{
  return text(row, column, 0);
}

OdString OdDbLinkedTableData::text(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertOpenForRead();
  const OdTableCellContentData* pContent = readContent(this, row, column, content);
  if (!pContent ||
      (pContent->contentType != kTableContentValue && pContent->contentType != kTableContentField))
    return OdString();
  const OdDbObjectId styleId = OdDbLinkedTableDataImpl::getImpl(this)->tableStyleId;
  OdValue copy(pContent->value);
  return copy.format(styleId.isNull() ? nullptr : styleId.database());
}

OdString OdDbLinkedTableData::text(OdInt32 row, OdInt32 column, OdInt32 content, OdInt32) const
{
  return text(row, column, content);
}

void OdDbLinkedTableData::setText(OdInt32 row, OdInt32 column, const OdString& text)
{
  setText(row, column, 0, text);
}

void OdDbLinkedTableData::setText(OdInt32 row, OdInt32 column, OdInt32 content,
                                  const OdString& text)
{
  assertWriteEnabled();
  OdTableCellData& cell = editableCell(this, row, column);
  if (content < 0 || content >= OdInt32(cell.contents.length()))
  {
    cell.contents.append(OdTableCellContentData());
    content = OdInt32(cell.contents.length()) - 1;
  }
  OdTableCellContentData& data = cell.contents[OdUInt32(content)];
  data.value.setString(text);
  setDataType(row, column, content, OdValue::kTypeText, 0);
  data.contentType = kTableContentValue;
  data.objectId = OdDbObjectId();
}

// ---- Formulas and fields ----

bool OdDbLinkedTableData::isFormula(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertOpenForRead();
  OdDbLinkedTableDataImpl* pImpl = OdDbLinkedTableDataImpl::getImpl(this);
  return pImpl->isFormulaContent(pImpl->cell(row, column), content);
}

OdString OdDbLinkedTableData::formula(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertOpenForRead();
  const OdTableCellContentData* pContent = readContent(this, row, column, content);
  if (!pContent) throw OdError(eInvalidInput);
  if (!namesField(*pContent)) return OdString();
  OdDbFieldPtr pField = pContent->objectId.openObjectOrThrow(kOpenForRead);
  if (oddbTableFieldCode(pField, 4096).find(kExpressionPrefix) != 0) return OdString();
  return oddbTableFieldCode(pField, 64);
}

void OdDbLinkedTableData::setFormula(OdInt32 row, OdInt32 column, OdInt32 content,
                                     const OdString& formula)
{
  assertWriteEnabled();
  OdTableCellData* pCell = OdDbLinkedTableDataImpl::getImpl(this)->cell(row, column);
  if (!pCell || content < 0 || content >= OdInt32(pCell->contents.length()))
    throw OdError(eInvalidInput);
  if (pCell->state & kContentLocks) throw OdError(eIsWriteProtected);
  if (formula.find(L'=') != 0)
  {
    setText(row, column, content, formula);
    return;
  }
  OdDbDatabase* pDb = database();
  if (!pDb) throw OdError(eNoDatabase);
  OdDbFieldPtr pParent = OdDbField::createObject();
  oddbTableSetFieldCode(pParent, OdString(L"%<\\_FldIdx 0>%"), 256, 63);
  const OdDbObjectId parentId = pDb->addObject(pParent);
  OdDbFieldPtr pExpression = OdDbField::createObject();
  const OdString expression =
      OdString(L"\\AcExpr (") + formula.right(formula.getLength() - 1) + L")";
  oddbTableSetFieldCode(pExpression, expression, 0, 63);
  pParent->setField(OdString(), pExpression);
  OdTableCellContentData& data = pCell->contents[OdUInt32(content)];
  data.contentType = kTableContentField;
  data.objectId = parentId;
}

OdDbObjectId OdDbLinkedTableData::fieldId(OdInt32 row, OdInt32 column) const
{
  return fieldId(row, column, 0);
}

OdDbObjectId OdDbLinkedTableData::fieldId(OdInt32 row, OdInt32 column, OdInt32 content) const
{
  assertOpenForRead();
  const OdTableCellContentData* pContent = readContent(this, row, column, content);
  if (!pContent || pContent->contentType == kTableContentBlock) return OdDbObjectId();
  return pContent->objectId;
}

void OdDbLinkedTableData::setFieldId(OdInt32 row, OdInt32 column, const OdDbObjectId& fieldId)
{
  setFieldId(row, column, 0, fieldId);
}

void OdDbLinkedTableData::setFieldId(OdInt32 row, OdInt32 column, OdInt32 content,
                                     const OdDbObjectId& fieldId)
{
  assertWriteEnabled();
  OdTableCellContentData& data = contentAt(editableCell(this, row, column), content);
  data.contentType = kTableContentField;
  data.objectId = fieldId;
}

OdDbFieldPtr OdDbLinkedTableData::getField(OdInt32 row, OdInt32 column, OdInt32 content,
                                           int openMode) const
{
  assertOpenForRead();
  const OdTableCellContentData* pContent = readContent(this, row, column, content);
  if (!pContent || pContent->contentType == kTableContentBlock || pContent->objectId.isNull())
    return OdDbFieldPtr();
  return OdDbFieldPtr(pContent->objectId.openObjectOrThrow(openMode));
}

// ---- Block contents ----

OdDbObjectId OdDbLinkedTableData::blockTableRecordId(OdInt32 row, OdInt32 column) const
{
  return blockTableRecordId(row, column, 0);
}

OdDbObjectId OdDbLinkedTableData::blockTableRecordId(OdInt32 row, OdInt32 column,
                                                     OdInt32 content) const
{
  assertOpenForRead();
  const OdTableCellContentData* pContent = readContent(this, row, column, content);
  if (!pContent || pContent->contentType != kTableContentBlock) return OdDbObjectId();
  return pContent->objectId;
}

void OdDbLinkedTableData::setBlockTableRecordId(OdInt32 row, OdInt32 column,
                                                const OdDbObjectId& blockId)
{
  setBlockTableRecordId(row, column, 0, blockId);
}

void OdDbLinkedTableData::setBlockTableRecordId(OdInt32 row, OdInt32 column, OdInt32 content,
                                                const OdDbObjectId& blockId)
{
  assertWriteEnabled();
  OdTableCellContentData& data = contentAt(editableCell(this, row, column), content);
  data.contentType = kTableContentBlock;
  data.objectId = blockId;
  data.format.contentFormat.contentOverrideFlags = kBlockScaleOverride;
  data.attributeValues.clear();
  if (blockId.isNull()) return;
  OdArray<OdString> texts;
  OdDbObjectIdArray ids;
  oddbTableBlockAttributeDefinitions(blockId, false, texts, ids);
  for (OdUInt32 i = 0; i < ids.length() && i < texts.length(); ++i)
  {
    OdTableBlockAttributeData attribute;
    attribute.text = texts[i];
    attribute.attDefId = ids[i];
    attribute.index = OdInt16(i + 1);
    data.attributeValues.append(attribute);
  }
}

OdString OdDbLinkedTableData::blockAttributeValue(OdInt32 row, OdInt32 column,
                                                  const OdDbObjectId& attDefId) const
{
  return blockAttributeValue(row, column, 0, attDefId);
}

OdString OdDbLinkedTableData::blockAttributeValue(OdInt32 row, OdInt32 column, OdInt32 content,
                                                  const OdDbObjectId& attDefId) const
{
  assertOpenForRead();
  const OdTableCellContentData* pContent = readContent(this, row, column, content);
  if (!pContent || pContent->contentType != kTableContentBlock) return OdString();
  for (const OdTableBlockAttributeData& attribute : pContent->attributeValues)
    if (attribute.attDefId == attDefId) return attribute.text;
  if (pContent->objectId.isNull()) return OdString();
  OdArray<OdString> texts;
  OdDbObjectIdArray ids;
  oddbTableBlockAttributeDefinitions(pContent->objectId, true, texts, ids);
  for (OdUInt32 i = 0; i < ids.length() && i < texts.length(); ++i)
    if (ids[i] == attDefId) return texts[i];
  return OdString();
}

void OdDbLinkedTableData::setBlockAttributeValue(OdInt32 row, OdInt32 column,
                                                 const OdDbObjectId& attDefId, const OdString& text)
{
  setBlockAttributeValue(row, column, 0, attDefId, text);
}

void OdDbLinkedTableData::setBlockAttributeValue(OdInt32 row, OdInt32 column, OdInt32 content,
                                                 const OdDbObjectId& attDefId, const OdString& text)
{
  if (attDefId.isNull()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdTableCellContentData& data =
      contentAt(editableCell(this, row, column), content, eNotApplicable);
  if (data.contentType != kTableContentBlock) throw OdError(eNotApplicable);
  for (OdTableBlockAttributeData& attribute : data.attributeValues)
  {
    if (attribute.attDefId == attDefId)
    {
      attribute.text = text;
      return;
    }
  }
  OdTableBlockAttributeData attribute;
  attribute.text = text;
  attribute.attDefId = attDefId;
  attribute.index = data.attributeValues.isEmpty() ? 1 : data.attributeValues.last().index + 1;
  data.attributeValues.append(attribute);
}
