Keelview sample payload: placeholder boot loader module "testspeed.mod".
