// Linked table data in DWG and DXF form.
