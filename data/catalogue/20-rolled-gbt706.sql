-- Hot-rolled profiles of GB/T 706 (TYPE 1) and their sub-types.
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (101, 1, '工字钢', 1, '/images/icons/i_beam.png', 4, '/images/sections/i_beam.png', 'GB706_I'),
    (102, 1, '槽钢', 2, '/images/icons/channel.png', 4, '/images/sections/channel.png', 'GB706_U');

INSERT INTO SUBTYPES (ID, SECTIONID, NAME, "ORDER", SHOWCOLS, REMARK) VALUES
    (10101, 101, '热轧工字钢', 1, 'DESIG,h,b,d,t,r,r1,A,G',
        'GB/T 706-2016 摘录；重量按密度7.85 g/cm³计算'),
    (10201, 102, '热轧槽钢', 1, 'DESIG,h,b,d,t,r,r1,A,G,Z0',
        'GB/T 706-2016 摘录；重量按密度7.85 g/cm³计算');

INSERT INTO BARTOWELD (BARID, WELDID) VALUES
    (101, 1),
    (102, 1);
