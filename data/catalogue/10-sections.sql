-- Categories: TYPE 0 welded items, TYPE 1 rolled profiles.
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (1, 0, 'H型钢', 1, '/images/icons/weld_h.png', 4, '/images/sections/weld_h.png', NULL),
    (2, 0, '箱形', 2, '/images/icons/weld_box.png', 4, '/images/sections/weld_box.png', NULL),
    (101, 1, '工字钢', 1, '/images/icons/i_beam.png', 4, '/images/sections/i_beam.png', 'GB706_I'),
    (102, 1, '槽钢', 2, '/images/icons/channel.png', 4, '/images/sections/channel.png', 'GB706_U');

INSERT INTO SUBTYPES (ID, SECTIONID, NAME, "ORDER", SHOWCOLS, REMARK) VALUES
    (1001, 101, '热轧工字钢', 1, 'DESIG,h,b,d,t,r,r1,A,G',
        'GB/T 706-2016 摘录；重量按密度7.85 g/cm³计算'),
    (1101, 102, '热轧槽钢', 1, 'DESIG,h,b,d,t,r,r1,A,G,Z0',
        'GB/T 706-2016 摘录；重量按密度7.85 g/cm³计算');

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

INSERT INTO BARTOWELD (BARID, WELDID) VALUES
    (101, 1),
    (102, 1);
