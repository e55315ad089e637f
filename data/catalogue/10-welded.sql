-- Welded items (TYPE 0), their input boxes over the picture (in typing order),
-- their formulas, the labels and units of their figures and the conditions of
-- a section that can be made. Dimensions in mm; p density in g/cm³; results in
-- cm², kg/m and m²/m. The balls give the section through the centre (cm²), the
-- mass of one ball (kg) and its outer surface (m²); their pictures and labels
-- say so.
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (1, 0, 'H型钢', 1, '/images/icons/weld_h.png', 4, '/images/sections/weld_h.png', NULL),
    (2, 0, '不对称H', 2, '/images/icons/weld_h_unequal.png', 4, '/images/sections/weld_h_unequal.png', NULL),
    (3, 0, 'T型钢', 3, '/images/icons/weld_t.png', 4, '/images/sections/weld_t.png', NULL),
    (4, 0, '箱形', 4, '/images/icons/weld_box.png', 4, '/images/sections/weld_box.png', NULL),
    (5, 0, '十字形', 5, '/images/icons/weld_cross.png', 4, '/images/sections/weld_cross.png', NULL),
    (6, 0, '圆管', 6, '/images/icons/weld_pipe.png', 4, '/images/sections/weld_pipe.png', NULL),
    (7, 0, '焊接球', 7, '/images/icons/weld_ball.png', 4, '/images/sections/weld_ball.png', NULL),
    (8, 0, '螺栓球', 8, '/images/icons/bolt_ball.png', 4, '/images/sections/bolt_ball.png', NULL),
    (9, 0, '钢板', 9, '/images/icons/weld_plate.png', 4, '/images/sections/weld_plate.png', NULL);

INSERT INTO WELDMARKINFO (SECTIONID, TEXT, POS, CENTER) VALUES
    (1, 'H', '30,158', 'Y'),
    (1, 'B', '170,8', 'Y'),
    (1, 'tw', '211,198', 'N'),
    (1, 'tf', '230,100', 'Y'),
    (2, 'H', '30,144', 'Y'),
    (2, 'B1', '170,8', 'Y'),
    (2, 't1', '222,92', 'Y'),
    (2, 'B2', '170,280', 'Y'),
    (2, 't2', '240,197', 'Y'),
    (2, 'tw', '211,138', 'N'),
    (3, 'H', '30,153', 'Y'),
    (3, 'B', '170,8', 'Y'),
    (3, 'tw', '211,198', 'N'),
    (3, 'tf', '230,100', 'Y'),
    (4, 'H', '30,158', 'Y'),
    (4, 'B', '170,8', 'Y'),
    (4, 'tw', '170,188', 'Y'),
    (4, 'tf', '170,92', 'Y'),
    (5, 'H', '30,158', 'Y'),
    (5, 'B', '170,8', 'Y'),
    (5, 'tw', '211,228', 'N'),
    (5, 'tf', '217,104', 'Y'),
    (6, 'D', '165,18', 'Y'),
    (6, 't', '165,212', 'Y'),
    (7, 'D', '165,18', 'Y'),
    (7, 't', '165,202', 'Y'),
    (8, 'D', '165,18', 'Y'),
    (9, 'B', '130,98', 'Y'),
    (9, 't', '242,212', 'Y');

INSERT INTO WELDCALCINFO (SECTIONID, AREA, WEIGHTPERM, AREAPERM) VALUES
    (1, '(2*B*tf+(H-2*tf)*tw)/100', '(2*B*tf+(H-2*tf)*tw)*p/1000', '(2*H+4*B-2*tw)/l'),
    (2, '(B1*t1+B2*t2+(H-t1-t2)*tw)/100', '(B1*t1+B2*t2+(H-t1-t2)*tw)*p/1000', '(2*H+2*B1+2*B2-2*tw)/l'),
    (3, '(B*tf+(H-tf)*tw)/100', '(B*tf+(H-tf)*tw)*p/1000', '(2*H+2*B)/l'),
    (4, '(2*B*tf+2*(H-2*tf)*tw)/100', '(2*B*tf+2*(H-2*tf)*tw)*p/1000', '2*(H+B)/l'),
    (5, '(4*B*tf+2*(H-2*tf)*tw-tw*tw)/100', '(4*B*tf+2*(H-2*tf)*tw-tw*tw)*p/1000', '(4*H+8*B-8*tw)/l'),
    (6, 'pi*(D-t)*t/100', 'pi*(D-t)*t*p/1000', 'pi*D/l'),
    (7, 'pi*(D*D-(D-2*t)*(D-2*t))/400', 'pi*(D*D*D-(D-2*t)*(D-2*t)*(D-2*t))/6*p/(l*l)', 'pi*D*D/(l*l)'),
    (8, 'pi*D*D/400', 'pi*D*D*D/6*p/(l*l)', 'pi*D*D/(l*l)'),
    (9, 'B*t/100', 'B*t*p/1000', '2*(B+t)/l');

INSERT INTO WELDRESULTS (SECTIONID, RESULT, LABEL, UNIT, FORMULA, "ORDER") VALUES
    (1, 'area', '截面面积', 'cm²', NULL, 1),
    (1, 'weightPerM', '单位重量', 'Kg/m', NULL, 2),
    (1, 'areaPerM', '每米表面积', 'm²/m', NULL, 3),
    (2, 'area', '截面面积', 'cm²', NULL, 1),
    (2, 'weightPerM', '单位重量', 'Kg/m', NULL, 2),
    (2, 'areaPerM', '每米表面积', 'm²/m', NULL, 3),
    (3, 'area', '截面面积', 'cm²', NULL, 1),
    (3, 'weightPerM', '单位重量', 'Kg/m', NULL, 2),
    (3, 'areaPerM', '每米表面积', 'm²/m', NULL, 3),
    (4, 'area', '截面面积', 'cm²', NULL, 1),
    (4, 'weightPerM', '单位重量', 'Kg/m', NULL, 2),
    (4, 'areaPerM', '每米表面积', 'm²/m', NULL, 3),
    (5, 'area', '截面面积', 'cm²', NULL, 1),
    (5, 'weightPerM', '单位重量', 'Kg/m', NULL, 2),
    (5, 'areaPerM', '每米表面积', 'm²/m', NULL, 3),
    (6, 'area', '截面面积', 'cm²', NULL, 1),
    (6, 'weightPerM', '单位重量', 'Kg/m', NULL, 2),
    (6, 'areaPerM', '每米表面积', 'm²/m', NULL, 3),
    (7, 'area', '截面面积', 'cm²', NULL, 1),
    (7, 'weightPerM', '单球重量', 'Kg', NULL, 2),
    (7, 'areaPerM', '单球表面积', 'm²', NULL, 3),
    (8, 'area', '截面面积', 'cm²', NULL, 1),
    (8, 'weightPerM', '单球重量', 'Kg', NULL, 2),
    (8, 'areaPerM', '单球表面积', 'm²', NULL, 3),
    (9, 'area', '截面面积', 'cm²', NULL, 1),
    (9, 'weightPerM', '单位重量', 'Kg/m', NULL, 2),
    (9, 'areaPerM', '每米表面积', 'm²/m', NULL, 3);

-- A web needs room between the flanges and a flange is wider than the web; the
-- cross's flanges of neighbouring arms may meet at a corner but not overlap; a
-- wall is thinner than the radius. The plate and the bolt ball take any size.
INSERT INTO WELDRULES (SECTIONID, CONDITION, MESSAGE, "ORDER") VALUES
    (1, '2*tf < H', '翼缘厚度tf应小于H/2', 1),
    (1, 'tw < B', '腹板厚度tw应小于B', 2),
    (2, 't1 + t2 < H', '翼缘厚度t1+t2应小于H', 1),
    (2, 'tw < B1', '腹板厚度tw应小于B1', 2),
    (2, 'tw < B2', '腹板厚度tw应小于B2', 3),
    (3, 'tf < H', '翼缘厚度tf应小于H', 1),
    (3, 'tw < B', '腹板厚度tw应小于B', 2),
    (4, '2*tf < H', '翼缘厚度tf应小于H/2', 1),
    (4, '2*tw < B', '腹板厚度tw应小于B/2', 2),
    (5, 'tw < B', '腹板厚度tw应小于B', 1),
    (5, 'B + 2*tf <= H', '翼缘宽度B应不大于H-2tf', 2),
    (6, '2*t < D', '壁厚t应小于D/2', 1),
    (7, '2*t < D', '壁厚t应小于D/2', 1);
