-- Hot-rolled profiles of GB/T 706-2016 (TYPE 1) and their sub-types. The rows
-- are in data/catalogue/tables/GB706_*.csv, written by data/generators/gen_rolled.py.
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (101, 1, '工字钢', 1, '/images/icons/i_beam.png', 4, '/images/sections/i_beam.png', 'GB706_I'),
    (102, 1, '槽钢', 2, '/images/icons/channel.png', 4, '/images/sections/channel.png', 'GB706_U'),
    (103, 1, '角钢', 3, '/images/icons/angle.png', 4, '/images/sections/angle.png', 'GB706_L');

INSERT INTO SUBTYPES (ID, SECTIONID, NAME, "ORDER", SHOWCOLS, REMARK) VALUES
    (10101, 101, '热轧工字钢', 1,
        'DESIG,h,b,d,t,r,r1,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Wpx,Wpy,It,Iw',
        '摘自GB/T 706-2016，密度7.85 g/cm³；Wp、m²/t、Iw计算，It数值解'),
    (10201, 102, '热轧槽钢', 1,
        'DESIG,h,b,d,t,r,r1,A,G,SURF,SURFT,Ix,Iy,Iy1,gx,gy,Wx,Wy,Z0,Wpx,Wpy,It,Iw,e0',
        '摘自GB/T 706-2016，密度7.85 g/cm³；Wp、It等计算，e0自腹板中线'),
    (10301, 103, '热轧等边角钢', 1,
        'DESIG,b,d,r,A,G,SURF,SURFT,Ix,Ix1,Ix0,Iy0,gx,gx0,gy0,Wx,Wx0,Wy0,Z0,NOTE',
        'GB/T 706-2016，密度7.85 g/cm³，“计算”行按含圆角截面(r1=d/3)计算'),
    (10302, 103, '热轧不等边角钢', 2,
        'DESIG,BB,b,d,r,A,G,SURF,SURFT,Ix,Ix1,Iy,Iy1,Iu,gx,gy,gu,Wx,Wy,Wu,TANA,X0,Y0,NOTE',
        'GB/T 706-2016，密度7.85 g/cm³，“计算”行按含圆角截面(r1=d/3)计算');

-- The welded item a user may want when a searched size is not rolled
-- (1 welded H); linked only when the welded items define it.
INSERT INTO BARTOWELD (BARID, WELDID)
    SELECT link.BARID, link.WELDID FROM (SELECT 101 AS BARID, 1 AS WELDID UNION ALL SELECT 102, 1) AS link
    WHERE EXISTS (SELECT 1 FROM SECTIONTABLE WHERE ID = link.WELDID AND TYPE = 0);
