#pragma once

// The design of the README: regulator feedback, sense dividers, gains and resistances.
const char* const kExampleDesign =
    "name,pattern,target,limit,vref\n"
    "FB_5V0,noninverting,5,0.5,0.8\nFB_3V3,noninverting,3.3,0.5,0.8\n"
    "FB_1V8,noninverting,1.8,0.5,0.6\nFB_1V2,noninverting,1.2,0.5,0.6\n"
    "VIN_SENSE,divider,0.25,0.5,\nVBAT_SENSE,divider,0.3,1,\nMIC_PREAMP,noninverting,11,1,\n"
    "SHUNT_AMP,inverting,20,1,\nLED_STATUS,resistance,150,2,\nI2C_PULLUP,resistance,4.7k,10,\n"
    "RESET_RC,resistance,100k,5,\nMID_BIAS,divider,0.5,1,\n";
