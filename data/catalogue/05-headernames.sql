-- Column labels. One global mapping: an identifier means the same in every
-- table, and identifiers differ by more than letter case (SQLite column names
-- ignore it).
INSERT INTO HEADERNAMES ("INDEX", HEADERNAME) VALUES
    ('DESIG', '型号'),
    ('h', 'h(mm)'),
    ('b', 'b(mm)'),
    ('d', 'd(mm)'),
    ('t', 't(mm)'),
    ('r', 'r(mm)'),
    ('r1', 'r1(mm)'),
    ('A', '截面面积(cm²)'),
    ('G', '理论重量(kg/m)'),
    ('Z0', 'Z0(cm)');
