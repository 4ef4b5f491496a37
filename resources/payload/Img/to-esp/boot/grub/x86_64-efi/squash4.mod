Keelview sample payload: placeholder boot loader module "squash4.mod".
