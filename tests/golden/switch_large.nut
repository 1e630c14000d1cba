// original filename: switch_large.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : s
//   stack[3] : i
//   stack[4] : r
// generator: false
// variable param count: 1
stack[2] = "pick";
// function info
// original filename: switch_large.nut
// entry point name: pick
// parameterList:
//   this
//   i
//   x
// localVarInfoList:
//   stack[0] : this
//   stack[1] : i
//   stack[2] : x
// generator: false
// variable param count: 0
stack[3] = function (i, x) {
  stack[3] = 0;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label9;
  }
  stack[3] = "v0";
  stack[4] = 0;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label12;
label9:
  stack[3] = 1;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label18;
  }
label12:
  stack[3] = "v1";
  stack[4] = 1;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label21;
label18:
  stack[3] = 2;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label27;
  }
label21:
  stack[3] = "v2";
  stack[4] = 2;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label30;
label27:
  stack[3] = 3;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label36;
  }
label30:
  stack[3] = "v3";
  stack[4] = 3;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label39;
label36:
  stack[3] = 4;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label45;
  }
label39:
  stack[3] = "v4";
  stack[4] = 4;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label48;
label45:
  stack[3] = 5;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label54;
  }
label48:
  stack[3] = "v5";
  stack[4] = 5;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label57;
label54:
  stack[3] = 6;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label63;
  }
label57:
  stack[3] = "v6";
  stack[4] = 6;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label66;
label63:
  stack[3] = 7;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label72;
  }
label66:
  stack[3] = "v7";
  stack[4] = 7;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label75;
label72:
  stack[3] = 8;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label81;
  }
label75:
  stack[3] = "v8";
  stack[4] = 8;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label84;
label81:
  stack[3] = 9;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label90;
  }
label84:
  stack[3] = "v9";
  stack[4] = 9;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label93;
label90:
  stack[3] = 10;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label99;
  }
label93:
  stack[3] = "v10";
  stack[4] = 10;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label102;
label99:
  stack[3] = 11;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label108;
  }
label102:
  stack[3] = "v11";
  stack[4] = 11;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label111;
label108:
  stack[3] = 12;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label117;
  }
label111:
  stack[3] = "v12";
  stack[4] = 12;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label120;
label117:
  stack[3] = 13;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label126;
  }
label120:
  stack[3] = "v13";
  stack[4] = 13;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label129;
label126:
  stack[3] = 14;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label135;
  }
label129:
  stack[3] = "v14";
  stack[4] = 14;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label138;
label135:
  stack[3] = 15;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label144;
  }
label138:
  stack[3] = "v15";
  stack[4] = 15;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label147;
label144:
  stack[3] = 16;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label153;
  }
label147:
  stack[3] = "v16";
  stack[4] = 16;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label156;
label153:
  stack[3] = 17;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label162;
  }
label156:
  stack[3] = "v17";
  stack[4] = 17;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label165;
label162:
  stack[3] = 18;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label171;
  }
label165:
  stack[3] = "v18";
  stack[4] = 18;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label174;
label171:
  stack[3] = 19;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label180;
  }
label174:
  stack[3] = "v19";
  stack[4] = 19;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label183;
label180:
  stack[3] = 20;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label189;
  }
label183:
  stack[3] = "v20";
  stack[4] = 20;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label192;
label189:
  stack[3] = 21;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label198;
  }
label192:
  stack[3] = "v21";
  stack[4] = 21;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label201;
label198:
  stack[3] = 22;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label207;
  }
label201:
  stack[3] = "v22";
  stack[4] = 22;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label210;
label207:
  stack[3] = 23;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label216;
  }
label210:
  stack[3] = "v23";
  stack[4] = 23;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label219;
label216:
  stack[3] = 24;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label225;
  }
label219:
  stack[3] = "v24";
  stack[4] = 24;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label228;
label225:
  stack[3] = 25;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label234;
  }
label228:
  stack[3] = "v25";
  stack[4] = 25;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label237;
label234:
  stack[3] = 26;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label243;
  }
label237:
  stack[3] = "v26";
  stack[4] = 26;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label246;
label243:
  stack[3] = 27;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label252;
  }
label246:
  stack[3] = "v27";
  stack[4] = 27;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label255;
label252:
  stack[3] = 28;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label261;
  }
label255:
  stack[3] = "v28";
  stack[4] = 28;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label264;
label261:
  stack[3] = 29;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label270;
  }
label264:
  stack[3] = "v29";
  stack[4] = 29;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label273;
label270:
  stack[3] = 30;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label279;
  }
label273:
  stack[3] = "v30";
  stack[4] = 30;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label282;
label279:
  stack[3] = 31;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label288;
  }
label282:
  stack[3] = "v31";
  stack[4] = 31;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label291;
label288:
  stack[3] = 32;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label297;
  }
label291:
  stack[3] = "v32";
  stack[4] = 32;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label300;
label297:
  stack[3] = 33;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label306;
  }
label300:
  stack[3] = "v33";
  stack[4] = 33;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label309;
label306:
  stack[3] = 34;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label315;
  }
label309:
  stack[3] = "v34";
  stack[4] = 34;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label318;
label315:
  stack[3] = 35;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label324;
  }
label318:
  stack[3] = "v35";
  stack[4] = 35;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label327;
label324:
  stack[3] = 36;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label333;
  }
label327:
  stack[3] = "v36";
  stack[4] = 36;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label336;
label333:
  stack[3] = 37;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label342;
  }
label336:
  stack[3] = "v37";
  stack[4] = 37;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label345;
label342:
  stack[3] = 38;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label351;
  }
label345:
  stack[3] = "v38";
  stack[4] = 38;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label354;
label351:
  stack[3] = 39;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label360;
  }
label354:
  stack[3] = "v39";
  stack[4] = 39;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label363;
label360:
  stack[3] = 40;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label369;
  }
label363:
  stack[3] = "v40";
  stack[4] = 40;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label372;
label369:
  stack[3] = 41;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label378;
  }
label372:
  stack[3] = "v41";
  stack[4] = 41;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label381;
label378:
  stack[3] = 42;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label387;
  }
label381:
  stack[3] = "v42";
  stack[4] = 42;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label390;
label387:
  stack[3] = 43;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label396;
  }
label390:
  stack[3] = "v43";
  stack[4] = 43;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label399;
label396:
  stack[3] = 44;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label405;
  }
label399:
  stack[3] = "v44";
  stack[4] = 44;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label408;
label405:
  stack[3] = 45;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label414;
  }
label408:
  stack[3] = "v45";
  stack[4] = 45;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label417;
label414:
  stack[3] = 46;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label423;
  }
label417:
  stack[3] = "v46";
  stack[4] = 46;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label426;
label423:
  stack[3] = 47;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label432;
  }
label426:
  stack[3] = "v47";
  stack[4] = 47;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label435;
label432:
  stack[3] = 48;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label441;
  }
label435:
  stack[3] = "v48";
  stack[4] = 48;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label444;
label441:
  stack[3] = 49;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label450;
  }
label444:
  stack[3] = "v49";
  stack[4] = 49;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label453;
label450:
  stack[3] = 50;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label459;
  }
label453:
  stack[3] = "v50";
  stack[4] = 50;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label462;
label459:
  stack[3] = 51;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label468;
  }
label462:
  stack[3] = "v51";
  stack[4] = 51;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label471;
label468:
  stack[3] = 52;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label477;
  }
label471:
  stack[3] = "v52";
  stack[4] = 52;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label480;
label477:
  stack[3] = 53;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label486;
  }
label480:
  stack[3] = "v53";
  stack[4] = 53;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label489;
label486:
  stack[3] = 54;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label495;
  }
label489:
  stack[3] = "v54";
  stack[4] = 54;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label498;
label495:
  stack[3] = 55;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label504;
  }
label498:
  stack[3] = "v55";
  stack[4] = 55;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label507;
label504:
  stack[3] = 56;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label513;
  }
label507:
  stack[3] = "v56";
  stack[4] = 56;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label516;
label513:
  stack[3] = 57;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label522;
  }
label516:
  stack[3] = "v57";
  stack[4] = 57;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label525;
label522:
  stack[3] = 58;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label531;
  }
label525:
  stack[3] = "v58";
  stack[4] = 58;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label534;
label531:
  stack[3] = 59;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label540;
  }
label534:
  stack[3] = "v59";
  stack[4] = 59;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label543;
label540:
  stack[3] = 60;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label549;
  }
label543:
  stack[3] = "v60";
  stack[4] = 60;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label552;
label549:
  stack[3] = 61;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label558;
  }
label552:
  stack[3] = "v61";
  stack[4] = 61;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label561;
label558:
  stack[3] = 62;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label567;
  }
label561:
  stack[3] = "v62";
  stack[4] = 62;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label570;
label567:
  stack[3] = 63;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label576;
  }
label570:
  stack[3] = "v63";
  stack[4] = 63;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label579;
label576:
  stack[3] = 64;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label585;
  }
label579:
  stack[3] = "v64";
  stack[4] = 64;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label588;
label585:
  stack[3] = 65;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label594;
  }
label588:
  stack[3] = "v65";
  stack[4] = 65;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label597;
label594:
  stack[3] = 66;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label603;
  }
label597:
  stack[3] = "v66";
  stack[4] = 66;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label606;
label603:
  stack[3] = 67;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label612;
  }
label606:
  stack[3] = "v67";
  stack[4] = 67;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label615;
label612:
  stack[3] = 68;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label621;
  }
label615:
  stack[3] = "v68";
  stack[4] = 68;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
  goto label624;
label621:
  stack[3] = 69;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label629;
  }
label624:
  stack[3] = "v69";
  stack[4] = 69;
  stack[4] = (stack[2] * stack[4]);
  stack[3] = (stack[3] + stack[4]);
  return stack[3];
label629:
  stack[3] = null;
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = 0;
stack[3] = 0;
label5:
stack[4] = 80;
if (!(stack[3] < stack[4])) {
  goto label19;
}
stack[5] = stack[0];
stack[4] = stack[5]["pick"];
stack[6] = stack[3];
stack[7] = 2;
stack[4] = stack[4](stack[5], stack[6], stack[7]);
stack[5] = null;
stack[5] = (stack[4] != stack[5]);
if (!stack[5]) {
  goto label17;
}
stack[6] = stack[4];
stack[5] = stack[6]["len"];
stack[5] = stack[5](stack[6]);
stack[2] = (stack[2] + stack[5]);
label17:
stack[4] = (stack[3]++);
goto label5;
label19:
stack[4] = stack[0];
stack[3] = stack[4]["print"];
stack[5] = stack[2];
stack[3](stack[4], stack[5]);
return;
