// original filename: string_building.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : report
//   stack[3] : words
//   stack[4] : escapes
//   stack[5] : multi
//   stack[6] : numbered
//   stack[7] : n
//   stack[3] : row
//   stack[4] : line
//   stack[5] : col
// generator: false
// variable param count: 1
stack[2] = "repeatText";
// function info
// original filename: string_building.nut
// entry point name: repeatText
// parameterList:
//   this
//   s
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : s
//   stack[2] : n
//   stack[3] : out
//   stack[4] : i
// generator: false
// variable param count: 0
stack[3] = function (s, n) {
  stack[3] = "";
  stack[4] = 0;
label2:
  if (!(stack[4] < stack[2])) {
    goto label6;
  }
  stack[3] = (stack[3] + stack[1]);
  stack[5] = (stack[4]++);
  goto label2;
label6:
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "padLeft";
stack[3] = " ";
// function info
// original filename: string_building.nut
// entry point name: padLeft
// parameterList:
//   this
//   s
//   width
//   fill
// localVarInfoList:
//   stack[0] : this
//   stack[1] : s
//   stack[2] : width
//   stack[3] : fill
// generator: false
// variable param count: 0
stack[3] = function (s, width, fill = stack[3]) {
  stack[5] = stack[1];
  stack[4] = stack[5]["tostring"];
  stack[4] = stack[4](stack[5]);
  stack[1] = stack[4];
label3:
  stack[5] = stack[1];
  stack[4] = stack[5]["len"];
  stack[4] = stack[4](stack[5]);
  if (!(stack[4] < stack[2])) {
    goto label8;
  }
  stack[1] = (stack[3] + stack[1]);
  goto label3;
label8:
  return stack[1];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "join";
stack[3] = ", ";
// function info
// original filename: string_building.nut
// entry point name: join
// parameterList:
//   this
//   items
//   sep
// localVarInfoList:
//   stack[0] : this
//   stack[1] : items
//   stack[2] : sep
//   stack[3] : out
//   stack[4] : i
//   stack[5] : item
//   stack[6] : @ITERATOR@
// generator: false
// variable param count: 0
stack[3] = function (items, sep = stack[3]) {
  stack[3] = "";
  stack[4] = null;
  stack[5] = null;
  stack[6] = null;
label2:
  if (stack[4], stack[5], stack[6] = next(stack[1], stack[6])) {
    goto label4;
  } else {
    goto label9;
  }
  // POST_FOREACH
label4:
  stack[7] = 0;
  if (!(stack[4] > stack[7])) {
    goto label7;
  }
  stack[3] = (stack[3] + stack[2]);
label7:
  stack[3] = (stack[3] + stack[5]);
  goto label2;
label9:
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "reverse";
// function info
// original filename: string_building.nut
// entry point name: reverse
// parameterList:
//   this
//   s
// localVarInfoList:
//   stack[0] : this
//   stack[1] : s
//   stack[2] : out
//   stack[3] : i
// generator: false
// variable param count: 0
stack[3] = function (s) {
  stack[2] = "";
  stack[4] = stack[1];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 1;
  stack[3] = (stack[3] - stack[4]);
label5:
  stack[4] = 0;
  if (!(stack[3] >= stack[4])) {
    goto label13;
  }
  stack[4] = stack[1][stack[3]];
  stack[5] = stack[4];
  stack[4] = stack[5]["tochar"];
  stack[4] = stack[4](stack[5]);
  stack[2] = (stack[2] + stack[4]);
  stack[4] = (stack[3]--);
  goto label5;
label13:
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "csvLine";
// function info
// original filename: string_building.nut
// entry point name: csvLine
// parameterList:
//   this
//   fields
// localVarInfoList:
//   stack[0] : this
//   stack[1] : fields
//   stack[2] : line
//   stack[3] : first
//   stack[4] : @INDEX@
//   stack[5] : f
//   stack[6] : @ITERATOR@
//   stack[7] : text
//   stack[8] : quoted
//   stack[9] : @INDEX@
//   stack[10] : c
//   stack[11] : @ITERATOR@
// generator: false
// variable param count: 0
stack[3] = function (fields) {
  stack[2] = "";
  stack[3] = true;
  stack[4] = null;
  stack[5] = null;
  stack[6] = null;
label3:
  if (stack[4], stack[5], stack[6] = next(stack[1], stack[6])) {
    goto label5;
  } else {
    goto label49;
  }
  // POST_FOREACH
label5:
  stack[7] = !stack[3];
  if (!stack[7]) {
    goto label9;
  }
  stack[7] = ",";
  stack[2] = (stack[2] + stack[7]);
label9:
  stack[3] = false;
  stack[7] = null;
  stack[7] = (stack[5] == stack[7]);
  if (!stack[7]) {
    goto label15;
  }
  stack[7] = "";
  goto label18;
label15:
  stack[9] = stack[5];
  stack[8] = stack[9]["tostring"];
  stack[8] = stack[8](stack[9]);
  stack[7] = stack[8];
label18:
  stack[9] = stack[7];
  stack[8] = stack[9]["find"];
  stack[10] = ",";
  stack[8] = stack[8](stack[9], stack[10]);
  stack[9] = null;
  stack[8] = (stack[8] != stack[9]);
  if (stack[8]) {
    stack[8] = stack[8];
    goto label30;
  }
  stack[10] = stack[7];
  stack[9] = stack[10]["find"];
  stack[11] = "\"";
  stack[9] = stack[9](stack[10], stack[11]);
  stack[10] = null;
  stack[9] = (stack[9] != stack[10]);
  stack[8] = stack[9];
label30:
  if (!stack[8]) {
    goto label47;
  }
  stack[8] = "\"";
  stack[9] = null;
  stack[10] = null;
  stack[11] = null;
label33:
  if (stack[9], stack[10], stack[11] = next(stack[7], stack[11])) {
    goto label35;
  } else {
    goto label45;
  }
  // POST_FOREACH
label35:
  stack[12] = 34;
  stack[12] = (stack[10] == stack[12]);
  if (!stack[12]) {
    goto label40;
  }
  stack[12] = "\"\"";
  goto label43;
label40:
  stack[14] = stack[10];
  stack[13] = stack[14]["tochar"];
  stack[13] = stack[13](stack[14]);
  stack[12] = stack[13];
label43:
  stack[8] = (stack[8] + stack[12]);
  goto label33;
label45:
  stack[9] = "\"";
  stack[7] = (stack[8] + stack[9]);
label47:
  stack[2] = (stack[2] + stack[7]);
  goto label3;
label49:
  stack[4] = "\r\n";
  stack[4] = (stack[2] + stack[4]);
  return stack[4];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "table2text";
stack[3] = 0;
// function info
// original filename: string_building.nut
// entry point name: table2text
// parameterList:
//   this
//   t
//   indent
// localVarInfoList:
//   stack[0] : this
//   stack[1] : t
//   stack[2] : indent
//   stack[3] : pad
//   stack[4] : out
//   stack[5] : k
//   stack[6] : v
//   stack[7] : @ITERATOR@
// generator: false
// variable param count: 0
stack[3] = function (t, indent = stack[3]) {
  stack[4] = stack[0];
  stack[3] = stack[4]["repeatText"];
  stack[5] = "\t";
  stack[6] = stack[2];
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  stack[4] = "{\n";
  stack[5] = null;
  stack[6] = null;
  stack[7] = null;
label6:
  if (stack[5], stack[6], stack[7] = next(stack[1], stack[7])) {
    goto label8;
  } else {
    goto label37;
  }
  // POST_FOREACH
label8:
  stack[8] = "\t";
  stack[8] = (stack[3] + stack[8]);
  stack[8] = (stack[8] + stack[5]);
  stack[9] = " = ";
  stack[8] = (stack[8] + stack[9]);
  stack[4] = (stack[4] + stack[8]);
  stack[8] = typeof(stack[6]);
  stack[8] = (stack[8] == "table");
  if (!stack[8]) {
    goto label24;
  }
  stack[9] = stack[0];
  stack[8] = stack[9]["table2text"];
  stack[10] = stack[6];
  stack[11] = 1;
  stack[11] = (stack[2] + stack[11]);
  stack[8] = stack[8](stack[9], stack[10], stack[11]);
  stack[4] = (stack[4] + stack[8]);
  goto label34;
label24:
  stack[8] = typeof(stack[6]);
  stack[8] = (stack[8] == "string");
  if (!stack[8]) {
    goto label33;
  }
  stack[8] = "\"";
  stack[8] = (stack[8] + stack[6]);
  stack[9] = "\"";
  stack[8] = (stack[8] + stack[9]);
  stack[4] = (stack[4] + stack[8]);
  goto label34;
label33:
  stack[4] = (stack[4] + stack[6]);
label34:
  stack[8] = "\n";
  stack[4] = (stack[4] + stack[8]);
  goto label6;
label37:
  stack[5] = (stack[4] + stack[3]);
  stack[6] = "}";
  stack[5] = (stack[5] + stack[6]);
  return stack[5];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = {};
stack[3] = "text";
stack[4] = "";
stack[2].newSlot(stack[3], stack[4]);
stack[3] = 1;
label23:
stack[4] = 5;
if (!(stack[3] <= stack[4])) {
  goto label41;
}
stack[4] = "";
stack[5] = 1;
label27:
stack[6] = 5;
if (!(stack[5] <= stack[6])) {
  goto label36;
}
stack[7] = stack[0];
stack[6] = stack[7]["padLeft"];
stack[8] = (stack[3] * stack[5]);
stack[9] = 4;
stack[6] = stack[6](stack[7], stack[8], stack[9]);
stack[4] = (stack[4] + stack[6]);
stack[6] = (stack[5]++);
goto label27;
label36:
stack[5] = "text";
stack[6] = "\n";
stack[6] = (stack[4] + stack[6]);
stack[5] = (stack[2][stack[5]] = (stack[2][stack[5]] + stack[6]));
stack[4] = (stack[3]++);
goto label23;
label41:
stack[3] = [];
stack[3].append("alpha");
stack[3].append("beta");
stack[3].append("gamma");
stack[3].append("delta");
stack[4] = "quote:\" backslash:\\ tab:\t nul-free ABC bell:";
stack[5] = "first line\nsecond line with \"quotes\" and \\no escapes";
stack[6] = "";
stack[7] = 0;
label50:
stack[8] = 10;
if (!(stack[7] < stack[8])) {
  goto label61;
}
stack[8] = (stack[7]++);
stack[9] = 10;
if (!(stack[7] < stack[9])) {
  goto label57;
}
stack[9] = ";";
goto label58;
label57:
stack[9] = "";
label58:
stack[8] = (stack[8] + stack[9]);
stack[6] = (stack[6] + stack[8]);
goto label50;
label61:
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[10] = stack[2]["text"];
stack[8](stack[9], stack[10]);
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[11] = stack[0];
stack[10] = stack[11]["join"];
stack[12] = stack[3];
stack[10] = stack[10](stack[11], stack[12]);
stack[11] = " / ";
stack[10] = (stack[10] + stack[11]);
stack[12] = stack[0];
stack[11] = stack[12]["join"];
stack[13] = stack[3];
stack[14] = "-";
stack[11] = stack[11](stack[12], stack[13], stack[14]);
stack[10] = (stack[10] + stack[11]);
stack[11] = "\n";
stack[10] = (stack[10] + stack[11]);
stack[8](stack[9], stack[10]);
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[11] = stack[0];
stack[10] = stack[11]["reverse"];
stack[12] = "stressed";
stack[10] = stack[10](stack[11], stack[12]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[12] = stack[0];
stack[11] = stack[12]["padLeft"];
stack[13] = 42;
stack[14] = 8;
stack[15] = "0";
stack[11] = stack[11](stack[12], stack[13], stack[14], stack[15]);
stack[10] = (stack[10] + stack[11]);
stack[11] = "\n";
stack[10] = (stack[10] + stack[11]);
stack[8](stack[9], stack[10]);
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[11] = stack[0];
stack[10] = stack[11]["csvLine"];
stack[12] = [];
stack[12].append("id");
stack[12].append(7);
stack[12].append("has, comma");
stack[12].append("say \"hi\"");
stack[13] = null;
stack[12].append(stack[13]);
stack[12].append(2.500000);
stack[10] = stack[10](stack[11], stack[12]);
stack[8](stack[9], stack[10]);
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[11] = stack[0];
stack[10] = stack[11]["table2text"];
stack[12] = {};
stack[13] = "name";
stack[14] = "cfg";
stack[12].newSlot(stack[13], stack[14]);
stack[13] = "size";
stack[14] = {};
stack[15] = "w";
stack[16] = 3;
stack[14].newSlot(stack[15], stack[16]);
stack[15] = "h";
stack[16] = 4;
stack[14].newSlot(stack[15], stack[16]);
stack[12].newSlot(stack[13], stack[14]);
stack[10] = stack[10](stack[11], stack[12]);
stack[11] = "\n";
stack[10] = (stack[10] + stack[11]);
stack[8](stack[9], stack[10]);
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[11] = stack[4];
stack[10] = stack[11]["len"];
stack[10] = stack[10](stack[11]);
stack[12] = stack[5];
stack[11] = stack[12]["len"];
stack[11] = stack[11](stack[12]);
stack[10] = (stack[10] + stack[11]);
stack[12] = stack[6];
stack[11] = stack[12]["len"];
stack[11] = stack[11](stack[12]);
stack[10] = (stack[10] + stack[11]);
stack[11] = "\n";
stack[10] = (stack[10] + stack[11]);
stack[8](stack[9], stack[10]);
return;
