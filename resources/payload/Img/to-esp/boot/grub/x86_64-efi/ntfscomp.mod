Keelview sample payload: placeholder boot loader module "ntfscomp.mod".
