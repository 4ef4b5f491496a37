Keelview sample payload: placeholder boot loader module "setjmp.mod".
